#include "media/QX_Key.h"

#include "media/Kit.h"

namespace vantrell {

void QX_Key::update(const Kit& kit) {
    wasDown_ = isDown_;
    // A tap that came and went since the last update still reads as down this once.
    isDown_ = kit.keyDown(kitKey_) || kit.keyPressedSinceFrame(kitKey_);
}

}  // namespace vantrell
