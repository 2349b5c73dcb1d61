#pragma once

#include <string>
#include <vector>

namespace vantrell {

// One government and how it regards every government (itself included). Relations are read
// one way: a.isEnemy(b) is a's view of b, which need not be b's view of a.
class Government {
public:
    Government(std::string name, int governmentCount);

    const std::string& name() const { return name_; }

    // Enemy and ally exclude each other: setting one clears the other. Indices outside the
    // list change nothing and read as false.
    void setEnemy(int government);
    void setAlly(int government);
    void clearEnemy(int government);
    void clearAlly(int government);
    bool isEnemy(int government) const;
    bool isAlly(int government) const;

private:
    bool inRange(int government) const {
        return government >= 0 && government < static_cast<int>(enemies_.size());
    }

    std::string name_;
    std::vector<bool> enemies_;
    std::vector<bool> allies_;
};

}  // namespace vantrell
