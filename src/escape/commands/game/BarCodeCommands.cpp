/*
 * Opens the scanner for an item and later unlocks that item if the scanned code is one of its own.
 * The bar code model carries the item's id and the result from one command to the other.
 */
#include "escape/commands/game/BarCodeCommands.h"

#include "escape/commands/game/ItemCommands.h"

namespace escape {

void ReadBarCodeCommand::execute() {
    barCodeModel->open(itemId);
}

void HandleReceivedBarCodeCommand::execute() {
    const auto item = levelModel->getItemById(barCodeModel->itemId());
    if (!ensure(item != nullptr, unknownIdRefusal, barCodeModel->itemId()))
        return;

    // An item without codes gets an empty list, which matches no result, so it stays locked.
    const Texts codes = item->barCode().value_or(Texts());
    if (!item->locked())
        logd("Item already unlocked!");
    else if (ranges::count(codes, barCodeModel->result()) == 0)
        logd("Cannot unlock item. Barcodes don't match. Item barcodes: " + join(codes, ","));
    else
        run<UnlockItemCommand>({{"id", item->id()}});
}

} // namespace escape
