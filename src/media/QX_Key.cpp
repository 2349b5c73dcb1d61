#include "media/QX_Key.h"

#include "media/Kit.h"

namespace vantrell {

void QX_Key::update(const Kit& kit) {
    wasDown_ = isDown_;
    isDown_ = kit.keyDown(kitKey_);
}

}  // namespace vantrell
