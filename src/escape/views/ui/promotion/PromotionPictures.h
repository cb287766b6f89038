/// The pictures of a promoted game, each of which takes its placeholder's place when it first arrives. One that never
/// arrives leaves the placeholder showing.
#pragma once

#include "devkit/assets/image/ImageLoader.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/locale/LocaleModel.h"

namespace escape {

/// Takes the placeholder's size and depth too, so that no picture from a server can upset the screen.
class PromotionPicture : public MessageDispatcher {
public:
    PromotionPicture(Ref<IImageLoader> loader, Ref<DisplayObject> placeholder);
    void init() override;
    void dispose() override;

    void load(const std::string& address) { loader_->loadImage(address, drawnAt_); }

protected:
    virtual void fit(const Ref<DisplayObject>& picture, const DisplayObject& placeholder);

private:
    void replacePlaceholder();

    Ref<IImageLoader> loader_;
    Ref<DisplayObject> placeholder_;
    /// The placeholder goes once the first picture has taken its place.
    DrawnSize drawnAt_;
};

/// A store's badge in the player's language, centred on the placeholder's position. It sends UIMessage::CLICK.
class StoreBadge final : public PromotionPicture {
public:
    using PromotionPicture::PromotionPicture;

    void load(const std::string& baseAssetsPath, bool released, const ILocaleModelImmutable& texts);

private:
    void fit(const Ref<DisplayObject>& picture, const DisplayObject& placeholder) override;

    Ref<ButtonUI> button_;
};

/// The data of a tap on a promoted game.
Record promotedGameData(const std::string& storeURL, const std::string& gameId);

} // namespace escape
