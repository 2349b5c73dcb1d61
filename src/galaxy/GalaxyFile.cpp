/*
 * Reads and writes the binary galaxy file: a system count, then each system with its planets, then
 * a link count and the links. parse fills a local result and moves it into data only on success,
 * so a failed read leaves data untouched. Each read goes through BinaryReader and is named for the
 * error message. The loops stop once the reader has failed, and the first failure is reported with
 * the file name. write emits the same fields in the same order, and its errors are prefixed with
 * the path.
 */
#include "galaxy/GalaxyFile.h"

#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"

namespace vantrell {

namespace {

// The fewest bytes a system (name, five ints, two shares, a planet count), a planet and a
// link take in the file.
constexpr size_t kSystemBytes =
    BinaryReader::kEmptyTextBytes + 6 * BinaryReader::kIntBytes + 2 * BinaryReader::kRealBytes;
// Covers type, x, y, width and height, two texts and the market size.
constexpr size_t kPlanetBytes =
    5 * BinaryReader::kIntBytes + 2 * BinaryReader::kEmptyTextBytes + BinaryReader::kRealBytes;
constexpr size_t kLinkBytes = 2 * BinaryReader::kIntBytes;

}  // namespace

bool GalaxyFile::read(const std::string& path, GalaxyData& data, std::string& error) {
    // The path also serves as the name in error messages.
    return parse(BinaryReader::fromFile(path), path, data, error);
}

bool GalaxyFile::parse(BinaryReader in, const std::string& name, GalaxyData& data, std::string& error) {
    GalaxyData result;
    // readCount is given a maximum and the fewest bytes one item takes.
    const int systemCount = in.readCount(kMaxSystems, kSystemBytes, "system count");
    // Fewer systems than the game needs is an error; a count up to kMaxSystems is allowed.
    if (in.ok() && systemCount < kSystemCount)
        in.fail("only " + std::to_string(systemCount) + " systems, the game needs " + std::to_string(kSystemCount));
    for (int s = 0; s < systemCount && in.ok(); ++s) {
        GalaxySystem sys;
        sys.name = in.readText("system name");
        sys.government = in.readInt("government");
        sys.x = in.readInt("system x");
        sys.y = in.readInt("system y");
        sys.techLevel = in.readInt("tech level");
        sys.traffic = in.readInt("traffic");
        sys.independentShare = in.readDouble("independent share");
        sys.pirateShare = in.readDouble("pirate share");
        const int planetCount = in.readCount(kMaxPlanets, kPlanetBytes, "planet count");
        for (int p = 0; p < planetCount && in.ok(); ++p) {
            GalaxyPlanet planet;
            planet.type = in.readInt("planet type");
            planet.name = in.readText("planet name");
            planet.marketSize = in.readDouble("market size");
            planet.x = in.readInt("planet x");
            planet.y = in.readInt("planet y");
            planet.imageFile = in.readText("planet picture");
            planet.width = in.readInt("planet width");
            planet.height = in.readInt("planet height");
            sys.planets.push_back(std::move(planet));
        }
        result.systems.push_back(std::move(sys));
    }
    // Link ends must be indices among the systems just read, checked here because GalaxyCheck
    // checks no links.
    const int linkCount = in.readCount(kMaxLinks, kLinkBytes, "link count");
    for (int l = 0; l < linkCount && in.ok(); ++l) {
        // The byte offset is kept so that a bad link can be located in the file.
        const size_t at = in.offset();
        GalaxyLink link;
        link.a = in.readInt("link end");
        link.b = in.readInt("link end");
        if (in.ok() && (link.a < 0 || link.a >= systemCount || link.b < 0 || link.b >= systemCount))
            in.fail("link " + std::to_string(l) + " at byte " + std::to_string(at) + " joins " + std::to_string(link.a) + " and " +
                    std::to_string(link.b) + ", not both system indices 0.." + std::to_string(systemCount - 1));
        result.links.push_back(link);
    }
    // Bytes left after the links make the file invalid.
    if (in.ok() && !in.atEnd())
        in.fail(std::to_string(in.size() - in.offset()) + " unexpected bytes after the links at byte " + std::to_string(in.offset()));
    if (!in.ok()) {
        error = name + ": " + in.error();
        return false;
    }
    data = std::move(result);
    return true;
}

bool GalaxyFile::write(const std::string& path, const GalaxyData& data, std::string& error) {
    BinaryWriter out;
    // Counts are written as 32-bit ints, in the order parse expects them.
    out.writeInt(static_cast<int32_t>(data.systems.size()));
    for (const GalaxySystem& sys : data.systems) {
        out.writeText(sys.name);
        out.writeInt(sys.government);
        out.writeInt(sys.x);
        out.writeInt(sys.y);
        out.writeInt(sys.techLevel);
        out.writeInt(sys.traffic);
        out.writeDouble(sys.independentShare);
        out.writeDouble(sys.pirateShare);
        out.writeInt(static_cast<int32_t>(sys.planets.size()));
        for (const GalaxyPlanet& p : sys.planets) {
            out.writeInt(p.type);
            out.writeText(p.name);
            out.writeDouble(p.marketSize);
            out.writeInt(p.x);
            out.writeInt(p.y);
            out.writeText(p.imageFile);
            out.writeInt(p.width);
            out.writeInt(p.height);
        }
    }
    out.writeInt(static_cast<int32_t>(data.links.size()));
    for (const GalaxyLink& link : data.links) {
        out.writeInt(link.a);
        out.writeInt(link.b);
    }
    if (!out.saveTo(path, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace vantrell
