/*
 * Keeps, for one government, an enemy flag and an ally flag for each government index, both sized
 * by the count given, with a negative count giving none. Setting one flag clears the other, so a
 * government is never flagged both; indices inRange rejects are ignored by the setters and read as
 * false.
 */
#include "galaxy/Government.h"

#include <utility>

namespace vantrell {

Government::Government(std::string name, int governmentCount)
    : name_(std::move(name)),
      enemies_(governmentCount > 0 ? governmentCount : 0, false),
      allies_(governmentCount > 0 ? governmentCount : 0, false) {}

void Government::setEnemy(int government) {
    if (!inRange(government)) return;
    enemies_[government] = true;
    allies_[government] = false;
}

void Government::setAlly(int government) {
    if (!inRange(government)) return;
    allies_[government] = true;
    enemies_[government] = false;
}

void Government::clearEnemy(int government) {
    if (inRange(government)) enemies_[government] = false;
}

void Government::clearAlly(int government) {
    if (inRange(government)) allies_[government] = false;
}

bool Government::isEnemy(int government) const {
    return inRange(government) && enemies_[government];
}

bool Government::isAlly(int government) const {
    return inRange(government) && allies_[government];
}

}  // namespace vantrell
