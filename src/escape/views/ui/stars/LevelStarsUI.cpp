/*
 * Shows the star just found and a row of slots for the level's stars. starCollected() stores the
 * id and the count, which update() turns into slot frames and localize() into texts.
 * initUIComponents() binds the parts and makes the slots before it places the blocks and updates.
 */
#include "escape/views/ui/stars/LevelStarsUI.h"

namespace escape {

void LevelStarsUI::starCollected(const std::string& id, int count) {
    starId = id;
    collectedCount = count;
    update();
}

void LevelStarsUI::update() {
    // Slots fill by count from the first, whichever star was found: a count of 2 with three slots
    // gives the frames 1, 1, 0.
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        slots[slot]->zelvarStopFrameNumber(slot < collectedCount ? 1 : 0);
    AbstractPanelUI::update();
}

void LevelStarsUI::initUIComponents() {
    continueButton = bindTextButton("continue_btn", LevelStarsUIMessage::HIDE, "star_screen_continue");
    // The back key goes on as the button does, rather than pausing the game under the screen.
    continueButton->bindBackKey(BackKeyPriority::popup);
    name = bind<LabelUI>(container()->reel("star_name")->reel("name_label"));
    description = bind<LabelUI>(container()->reel("progress_description")->reel("description_label"));
    progress = bind<LabelUI>(container()->reel("progress_description")->reel("progress_label"));
    progress->setVisible(false);
    // The art must hold star_0, star_1 and so on, one for each star that the model counts.
    for (int slot = 0; slot < levelDataListModel->totalLevelStarsCount(); ++slot)
        slots.push_back(container()->reel("star_container")->reel(formatText("star_{}", slot)));
    // Needs continueButton, which it moves along with the three layers.
    placeBlocks();
    update();
}

void LevelStarsUI::localize() {
    AbstractPanelUI::localize();
    // No id is set before the first starCollected(), and the labels are then blank. The id is
    // itself the key of the name: "owl" reads "owl" and "owl_description".
    name->setLabel(starId ? localeModel->get(*starId) : "");
    description->setLabel(starId ? localeModel->get(*starId + "_description") : "");
    progress->setLabel(formatText("{}/{}", collectedCount, slots.size()));
}

/// In the design rectangle, which the screen's container fits to a window of any shape.
void LevelStarsUI::placeBlocks() {
    const auto centre = [&](auto& block, double y) {
        block.setX((*clientWidth - block.width()) / 2);
        block.setY(y);
    };
    DisplayObject& nameBlock = *container()->layer("star_name");
    DisplayObject& slotRow = *container()->layer("star_container");
    DisplayObject& descriptionBlock = *container()->layer("progress_description");
    // A divisor of 2 would centre the block, and a larger one lifts it: a height of 800 and a
    // block of 60 give 740 / 3.7 = 200.
    centre(nameBlock, (*clientHeight - nameBlock.height()) / 3.7);
    centre(slotRow, (*clientHeight - slotRow.height()) / 1.9);
    // Adding the block's height pushes it below the middle: 700 and 60 give 760 / 1.9 = 400.
    centre(descriptionBlock, (*clientHeight + descriptionBlock.height()) / 1.9);
    centre(*continueButton, (*clientHeight + continueButton->height()) / 1.5);
}

} // namespace escape
