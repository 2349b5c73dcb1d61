#pragma once

#include <string>

namespace vantrell {

class Kit;

// One keyboard key as the game sees it: its state in this update and the previous one.
// QX_ is the family name of the game's own key objects (keys, mouse buttons), which keeps
// them apart from the media kit's key codes they are read from.
class QX_Key {
public:
    QX_Key(int kitKey, std::string name) : kitKey_(kitKey), name_(std::move(name)) {}
    virtual ~QX_Key() = default;

    virtual void update(const Kit& kit);

    bool wasDown() const { return wasDown_; }
    bool isDown() const { return isDown_; }
    int kitKey() const { return kitKey_; }
    const std::string& name() const { return name_; }

protected:
    bool wasDown_ = false;
    bool isDown_ = false;

private:
    int kitKey_;
    std::string name_;
};

}  // namespace vantrell
