#include "PilotFileFuzzTarget.h"

#include <vector>

#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"

namespace vantrell {

PilotFileLimits fuzzLimits() {
    PilotFileLimits l;
    l.shipClasses = 30;
    l.governments = 5;
    l.weapons = 27;
    l.upgrades = 35;
    l.installedUpgrades = 35;
    l.commodities = 10;
    l.companies = 20;
    l.sectors = 4;
    // As large as the game's galaxy, so that real saves are read whole and mutated from there.
    l.planetsPerSystem.assign(100, 3);
    l.plotMissions = 8;
    l.civilianMissions = 4;
    l.pirateFleets = 11;
    l.bountyTargets = 21;
    l.creatures = 12;
    return l;
}

bool fuzzPilotFile(const uint8_t* data, size_t size) {
    BinaryReader reader(std::vector<uint8_t>(data, data + size));
    PilotFile file;
    if (!file.read(reader, fuzzLimits())) return !reader.error().empty();
    // A text keeps only what precedes its first zero byte, so the written file may be shorter;
    // from then on writing and reading change nothing.
    BinaryWriter written;
    file.write(written);
    BinaryReader again(written.bytes());
    PilotFile reread;
    if (!reread.read(again, fuzzLimits())) return false;
    BinaryWriter rewritten;
    reread.write(rewritten);
    return rewritten.bytes() == written.bytes();
}

}  // namespace vantrell
