/// The base of every menu and popup that is drawn from one movie of a bundle.
#pragma once

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/engine/config/AssetsQuality.h"
#include "escape/views/ui/common/LocalizedButtonUI.h"

namespace escape {

class IPanelUI : public virtual IUIClip {
public:
    /// Writes the texts in the current language, and shows the models as they now are.
    virtual void update() = 0;
};

/// The names of the bundle and texts of whichever context is building its screens, and of those that never change.
inline constexpr const char* contextBundle = "assetsBundle";
inline constexpr const char* contextTexts = "localeModel";
inline constexpr const char* inGameUIBundle = "inGameUIBundle";
inline constexpr const char* inGameUITexts = "inGameUILocale";

/// Who hears the back key first.
struct BackKeyPriority {
    static constexpr int alert = 100;
    static constexpr int playback = 5;
    static constexpr int popup = 1;
    static constexpr int screen = 0;
};

/// A panel holds the widgets that it binds, and they are disposed with it. A missing layer throws, naming itself.
class AbstractPanelUI : public UIClip, public virtual IPanelUI {
public:
    ~AbstractPanelUI() override;

    void init() override;
    void update() override { localize(); }
    void dispose() override;

protected:
    explicit AbstractPanelUI(std::string containerAssetName, const char* bundleName = contextBundle,
                             const char* textsName = contextTexts);

    /// Binds the widgets. No text is written before update().
    virtual void initUIComponents() = 0;
    /// Writes the texts of the widgets that were given a key. An override calls its base and writes the rest.
    virtual void localize();

    /// A widget over a reel of the panel's movie, at any depth: `bind<SoundButtonUI>(reel, musicModel.get())`.
    template <class Widget, class... Arguments>
    Ref<Widget> bind(const Ref<ILumoReel>& reel, Arguments&&... arguments) {
        auto widget = hold(make<Widget>(std::forward<Arguments>(arguments)...));
        widget->setReelAssets(reel);
        return widget;
    }

    /// Each of these binds the layer of that name. A button sends `clicked` from the panel; `key` names a text.
    Ref<LabelUI> bindLabel(std::string_view layer, std::string key = {});
    Ref<ButtonUI> bindButton(std::string_view layer, Enum clicked = {});
    Ref<LocalizedButtonUI> bindTextButton(std::string_view layer, Enum clicked = {}, std::string key = {});

    /// For widgets that are made some other way.
    template <std::derived_from<IUIClip> Widget>
    Ref<Widget> hold(Ref<Widget> widget) {
        widgets_.push_back(widget);
        return widget;
    }
    void sendOnClick(IButtonUI& button, Enum message);
    void localizeAs(const Ref<ILabelUI>& widget, std::string key);

    /// The panel's movie.
    const Ref<ILumoReel>& container() const { return container_; }
    bool hasLayer(std::string_view name) const {
        return container_->getReelByName(name) || container_->getImageByName(name);
    }
    double scaleFactor() const { return *clientWidth / 1920.0; }

    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};
    Autowired<AssetsQuality> assetsQuality{this};
    Autowired<IReelBundle> bundle;
    Autowired<ILocaleModelImmutable> localeModel;

private:
    struct KeyedText {
        Ref<ILabelUI> widget;
        std::string key;
    };

    const std::string containerAssetName_;
    Ref<ILumoReel> container_;
    std::vector<Ref<IUIClip>> widgets_;
    std::vector<KeyedText> keyedTexts_;
};

} // namespace escape
