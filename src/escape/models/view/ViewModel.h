/// A view: one screen of the scene, with its backgrounds and the placements drawn on it.
#pragma once

#include "escape/models/common/ActionVo.h"
#include "escape/models/common/ModelList.h"
#include "escape/models/levelObjects/anim/AnimItemViewModel.h"
#include "escape/models/levelObjects/item/ItemViewModel.h"
#include "escape/models/levelObjects/label/LabelItemViewModel.h"

namespace escape {

/// HANDLE_ON_CHANGE_ACTION carries {actionVo}; the location sends it when the view is entered.
LARKMONT_ENUM(ViewModelMessage, BG_CHANGED, HANDLE_ON_CHANGE_ACTION);

// The unchanging description of a view. Fields with an initialiser here read from json, which
// works because the base class is built before them; the constructor's list fills the rest.
class ViewVo final : public CommonVo {
public:
    // The API version matters only to the reading of the entry action.
    ViewVo(const Value& record, const std::string& apiVersion);

    const std::string id = json["id"].textOr("");
    // Optional: a view may come without a location.
    const OptionalText locationId = json["locationId"].optionalText();
    // The background shown at first; the model keeps the current one in its own field.
    const int currentBgIndex = json["currentBgIndex"].toInt();
    const Texts bgAssetNameList = json["bgAssetNameList"].toTexts();
    const Ref<ActionVo> onViewEnter;

    /// Each in reverse file order.
    const RefList<ItemViewVo> itemViewDataList;
    const RefList<AnimItemViewVo> animItemViewDataList;
    const RefList<LabelItemViewVo> labelItemViewDataList;
};

// The read-only side of a view. The fixed values are answered here straight from config(), so an
// implementation supplies just the description, the current background and the placements.
class IViewModelImmutable : public virtual IAppObjectModelImmutable {
public:
    const std::string& id() const { return config().id; }
    const OptionalText& locationId() const { return config().locationId; }
    const Ref<ActionVo>& onViewEnter() const { return config().onViewEnter; }

    const Texts& bgAssetNameList() const { return config().bgAssetNameList; }
    /// Any number may be stored: it need not index the list.
    virtual int currentBgIndex() const = 0;

    /// The item's first placement here, or none.
    virtual Ref<IItemViewModelImmutable> getItemViewModelById(const std::string& id) const = 0;
    // These lists offer the placements through their read-only interfaces; IViewModel has the
    // lists that allow changes.
    virtual const RefList<IItemViewModelImmutable>& itemListImmutable() const = 0;
    virtual const RefList<IAnimItemViewModelImmutable>& animItemListImmutable() const = 0;
    virtual const RefList<ILabelItemViewModelImmutable>& labelItemListImmutable() const = 0;

protected:
    // Protected, so that outside callers reach the description only through the getters above. The
    // getters return references into it, so it must live as long as the model.
    virtual const ViewVo& config() const = 0;
};

// Adds what changes a view: its background, and the placements through their changeable
// interfaces.
class IViewModel : public virtual IViewModelImmutable, public virtual IAppObjectModel {
public:
    virtual const RefList<IItemViewModel>& itemList() const = 0;
    virtual const RefList<IAnimItemViewModel>& animItemList() const = 0;
    virtual const RefList<ILabelItemViewModel>& labelItemList() const = 0;
    virtual IViewModel& setCurrentBG(int index) = 0;
};

// Joins the fixed description with the current state. It is usable only after init, which fills
// the lists and takes over the first background.
class ViewModel final : public AbstractAppObjectModelImmutable, public virtual IViewModel {
public:
    // The description must not be null, as init and config() use it without a test.
    explicit ViewModel(Ref<ViewVo> vo) : vo(std::move(vo)) {}

    void init() override;

    int currentBgIndex() const override { return bgIndex; }
    // Takes any number and does not compare it with the list of backgrounds.
    IViewModel& setCurrentBG(int index) override;

    Ref<IItemViewModelImmutable> getItemViewModelById(const std::string& id) const override;
    const RefList<IItemViewModel>& itemList() const override { return items.all(); }
    const RefList<IAnimItemViewModel>& animItemList() const override { return anims.all(); }
    const RefList<ILabelItemViewModel>& labelItemList() const override { return labels.all(); }
    const RefList<IItemViewModelImmutable>& itemListImmutable() const override { return items.allImmutable(); }
    const RefList<IAnimItemViewModelImmutable>& animItemListImmutable() const override { return anims.allImmutable(); }
    const RefList<ILabelItemViewModelImmutable>& labelItemListImmutable() const override {
        return labels.allImmutable();
    }

    // Holds the id and the background index; the placements are not part of this record.
    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const ViewVo& config() const override { return *vo; }

    // The pointer is const, so the model keeps one description for life.
    const Ref<ViewVo> vo;
    // Stays 0 until init copies the configured index.
    int bgIndex = 0;
    // Each ModelList offers its models under both interfaces. Lists of different element types do
    // not convert into each other in C++, so one could not be returned as the other.
    ModelList<IItemViewModel, IItemViewModelImmutable> items;
    ModelList<IAnimItemViewModel, IAnimItemViewModelImmutable> anims;
    ModelList<ILabelItemViewModel, ILabelItemViewModelImmutable> labels;
};

} // namespace escape
