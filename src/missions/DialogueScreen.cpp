#include "missions/DialogueScreen.h"

#include "media/Colour.h"
#include "media/Picture.h"
#include "missions/DialogueManager.h"
#include "missions/MissionsContext.h"

namespace vantrell {

void DialogueScreen::frame(MissionsContext& game) {
    DialogueManager& dialogues = *game.dialogues;
    // Entered with nothing to show (a pilot loaded meanwhile): nothing would ever lead out.
    if (!dialogues.isShowing()) {
        game.setGameState(dialogues.returnState());
        return;
    }
    dialogues.update();
    game.canvas->clearScreen(colourBlack);
    dialogues.draw();
}

}  // namespace vantrell
