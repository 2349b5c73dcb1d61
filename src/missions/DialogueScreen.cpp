#include "missions/DialogueScreen.h"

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
    dialogues.still().draw(*game.canvas);
    dialogues.draw();
}

void DialogueScreen::tearDown(MissionsContext& game) {
    game.dialogues->still().release();
}

}  // namespace vantrell
