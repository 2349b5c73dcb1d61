#pragma once

#include "media/QX_Key.h"

namespace vantrell {

// A mouse button dressed as a key, so bindings and screens treat clicks like key presses.
class QX_KeyMouse : public QX_Key {
public:
    QX_KeyMouse(int button, std::string name) : QX_Key(-1, std::move(name)), button_(button) {}

    void update(const Kit& kit) override;
    int button() const { return button_; }

private:
    int button_;
};

}  // namespace vantrell
