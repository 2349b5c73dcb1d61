#include "pilot/FileMessage.h"

#include "media/Font.h"
#include "media/Picture.h"
#include "pilot/PilotContext.h"
#include "shell/PilotFiles.h"

namespace vantrell {

void drawFileMessage(PilotContext& game, int x, int y) {
    const std::string& message = game.pilotFiles->message();
    if (!message.empty() && message != game.pilotFiles->savingNotice())
        game.fonts->smallFont.drawText(x, y, message);
}

void drawSavingNotice(PilotContext& game, int x, int y) {
    const std::string notice = game.pilotFiles->savingNotice();
    // On black: the line must read over any part of the title picture.
    if (!notice.empty()) game.fonts->smallFont.drawTextOnBlack(*game.canvas, x, y, notice);
}

}  // namespace vantrell
