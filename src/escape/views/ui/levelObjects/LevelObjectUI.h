/// The base of everything that a level places on a view: a button, drawn as the placement's movie.
#pragma once

#include "escape/Prelude.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/levelObjects/LevelObjectModel.h"
#include "escape/models/levelObjects/LevelObjectViewModel.h"

namespace escape {

/// It holds no state of its object: every update reads the models again. The first runs when it reaches the stage.
class ILevelObjectUI : public virtual IButtonUI {
public:
    virtual Ref<ILevelObjectViewModelImmutable> viewModel() const = 0;
    virtual Ref<ILevelObjectModelImmutable> logicModel() const = 0;
    int depth() const { return viewModel()->depth(); }
    virtual void update() = 0;
};

class AbstractLevelObjectUI : public ButtonUI, public virtual ILevelObjectUI {
public:
    void init() override;

    Ref<ILevelObjectViewModelImmutable> viewModel() const final { return placement; }
    Ref<ILevelObjectModelImmutable> logicModel() const final { return object; }
    void update() override { setVisible(object->enabled()); }

protected:
    AbstractLevelObjectUI(Ref<ILevelObjectViewModelImmutable> placement, Ref<ILevelObjectModelImmutable> object);

    void assetsAddedToStage() override;

    /// None for a placement without an asset.
    const Ref<ILumoReel>& reel() const { return movie; }
    Sprite& assetsContainer() const { return *container; }

private:
    Autowired<IReelBundle> bundle{this, "assetsBundle"};

    const Ref<ILevelObjectViewModelImmutable> placement;
    const Ref<ILevelObjectModelImmutable> object;
    const Ref<Sprite> container = make<Sprite>();
    Ref<ILumoReel> movie;
};

} // namespace escape
