/// A location: a row or a ring of views, of which one is shown.
#pragma once

#include "escape/models/view/ViewModel.h"

namespace escape {

LARKMONT_ENUM(LocationModelMessage, VIEW_CHANGED);

// The field initialisers read the record through json, so they depend on the CommonVo base being
// built first. The constructor body runs after all of them and can therefore compare
// defaultViewIndex with viewList.
class LocationVo final : public CommonVo {
public:
    /// Throws unless the default view exists.
    LocationVo(const Value& record, const std::string& apiVersion);

    const std::string id = json["id"].textOr("");
    // Makes hasNextView() and hasPrevView() answer true at both ends, even for a single view.
    const bool rotate = json["rotate"].truthy();
    const bool saveToHistory = json["saveToHistory"].boolOr(true);
    const bool canOpenFromSameLocation = json["canOpenFromSameLocation"].truthy();
    const int defaultViewIndex = json["defaultViewIndex"].toInt();
    // Filled by the constructor, since reading the views needs apiVersion. It is not empty once
    // construction succeeds.
    const RefList<ViewVo> viewList;
};

// The getters here answer from config(), which the implementing class supplies, so this interface
// keeps no state of its own.
class ILocationModelImmutable : public virtual IAppObjectModelImmutable {
public:
    const std::string& id() const { return config().id; }
    /// The back button leads here after the player has left.
    bool saveToHistory() const { return config().saveToHistory; }
    bool canOpenFromSameLocation() const { return config().canOpenFromSameLocation; }
    int defaultViewIndex() const { return config().defaultViewIndex; }

    virtual const RefList<IViewModelImmutable>& viewListImmutable() const = 0;
    virtual Ref<IViewModelImmutable> currentViewImmutable() const = 0;
    virtual int currentViewIndex() const = 0;
    virtual bool hasNextView() const = 0;
    virtual bool hasPrevView() const = 0;
    virtual bool containsView(const std::string& viewId) const = 0;

protected:
    virtual const LocationVo& config() const = 0;
};

class ILocationModel : public virtual ILocationModelImmutable, public virtual IAppObjectModel {
public:
    virtual const RefList<IViewModel>& viewList() const = 0;
    virtual Ref<IViewModel> currentView() const = 0;
    // Null until the first gotoViewIndex(). Restoring a snapshot does not change it.
    virtual Ref<IViewModel> previousView() const = 0;
    // Gives null for an unknown id and logs a warning; containsView() asks the same question
    // silently.
    virtual Ref<IViewModel> getViewById(const std::string& viewId) const = 0;

    /// These two wrap around, whatever hasNextView() and hasPrevView() say.
    virtual void gotoNextView() = 0;
    virtual void gotoPrevView() = 0;
    /// Without `dispatch` nothing is announced and no entry action runs.
    virtual void gotoViewIndex(int index, bool dispatch = true) = 0;
    virtual void gotoViewId(const std::string& viewId) = 0;

    /// Announces the current view's entry action.
    virtual ILocationModel& invalidate() = 0;
};

class LocationModel final : public AbstractAppObjectModelImmutable, public virtual ILocationModel {
public:
    explicit LocationModel(Ref<LocationVo> vo) : vo(std::move(vo)) {}

    void init() override;

    const RefList<IViewModel>& viewList() const override { return views.all(); }
    const RefList<IViewModelImmutable>& viewListImmutable() const override { return views.allImmutable(); }
    // The index is not checked here. It relies on init() having built the views, and on the
    // writers of viewIndex accepting only existing positions.
    Ref<IViewModel> currentView() const override { return views.all()[viewIndex]; }
    Ref<IViewModelImmutable> currentViewImmutable() const override { return currentView(); }
    Ref<IViewModel> previousView() const override { return viewLeft; }
    Ref<IViewModel> getViewById(const std::string& viewId) const override;
    int currentViewIndex() const override { return viewIndex; }
    // Without rotation, a location of three views answers true at index 0 and 1, and false at 2.
    bool hasNextView() const override { return vo->rotate || viewIndex < viewCount() - 1; }
    bool hasPrevView() const override { return vo->rotate || viewIndex > 0; }
    bool containsView(const std::string& viewId) const override { return views.indexOf(viewId) >= 0; }

    void gotoNextView() override;
    void gotoPrevView() override;
    void gotoViewIndex(int index, bool dispatch = true) override;
    void gotoViewId(const std::string& viewId) override;
    ILocationModel& invalidate() override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const LocationVo& config() const override { return *vo; }
    // Signed on purpose, so that comparing with a negative index and subtracting one behave as
    // plain int arithmetic.
    int viewCount() const { return static_cast<int>(views.all().size()); }

    const Ref<LocationVo> vo;
    ModelList<IViewModel, IViewModelImmutable> views;
    // A position in views. init() replaces this zero with the configured default.
    int viewIndex = 0;
    Ref<IViewModel> viewLeft;
};

} // namespace escape
