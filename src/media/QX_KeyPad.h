#pragma once

#include "media/QX_Key.h"

namespace vantrell {

// A game pad button dressed as a key, so panels and bindings read it like a key press.
class QX_KeyPad : public QX_Key {
public:
    QX_KeyPad(int button, std::string name) : QX_Key(-1, std::move(name)), button_(button) {}

    void update(const Kit& kit) override;
    int button() const { return button_; }

private:
    int button_;
};

}  // namespace vantrell
