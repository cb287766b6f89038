/// The base of the commands that act on one object of the level, named by its id.
#pragma once

#include "escape/commands/game/LevelCommand.h"

namespace escape {

/// `lookUp` is the level's lookup for the objects of this kind, and `key` the input that holds the id.
template <class Model, auto lookUp>
class ObjectCommand : public LevelCommand {
public:
    void execute() override {
        if (const Ref<Model> object = (*levelModel.*lookUp)(objectId()))
            actOn(*object);
        else
            refuseUnknownId();
    }

protected:
    explicit ObjectCommand(const char* key = "id", Need need = Need::Required) : id(this, key, need) {}

    virtual void actOn(Model& object) = 0;
    virtual std::string objectId() const { return id; }
    virtual void refuseUnknownId() const { logcmd(formatText(unknownIdRefusal, objectId())); }

    Autowired<std::string> id;
};

using ItemCommand = ObjectCommand<IItemModel, &ILevelModel::getItemById>;
using AnimItemCommand = ObjectCommand<IAnimItemModel, &ILevelModel::getAnimItemById>;
using SoundItemCommand = ObjectCommand<ISoundItemModel, &ILevelModel::getSoundItemById>;
using LabelItemCommand = ObjectCommand<ILabelItemModel, &ILevelModel::getLabelItemById>;
using NamedMiniGameCommand = ObjectCommand<IMiniGameModel, &ILevelModel::getMiniGameById>;

/// An item command for which an unknown id is an error in the level's data rather than a refusal.
template <class Base = ItemCommand>
class Strict : public Base {
protected:
    using Base::Base;

    void refuseUnknownId() const final { throw Error("Item not found: {}", this->objectId()); }
};

} // namespace escape
