#pragma once

#include <vector>

namespace vantrell {

// A group of ships a mission places together: template indices in order, a template that
// comes n times listed n times.
struct Fleet {
    std::vector<int> members;

    Fleet& add(int pilotTemplate, int count) {
        members.insert(members.end(), count > 0 ? count : 0, pilotTemplate);
        return *this;
    }
};

}  // namespace vantrell
