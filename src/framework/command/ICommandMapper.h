/// A context's table from message types to guarded commands.
#pragma once

#include "framework/command/Command.h"
#include "framework/message/MessageDispatcher.h"

namespace framework {

/// One command mapped to one message type.
struct MappingConfig {
    Class commandClass;
    Value data; ///< used when the message carries none
    bool once = false;
    bool stopOnExecute = false;
    std::vector<Class> guards;

    MappingConfig& addGuards(Class guardClass);
};

/// The mappings that one call made.
struct MappingConfigList {
    std::vector<Ref<MappingConfig>> mappings;

    MappingConfigList& addGuards(Class guardClass);

    template <std::derived_from<IGuards>... Guards>
    MappingConfigList& addGuards() {
        (addGuards(classOf<Guards>), ...);
        return *this;
    }
};

class ICommandMapperImmutable : public virtual IDisposableImmutable {
public:
    virtual bool hasMapping(Enum messageType) const = 0;
};

class ICommandMapper : public virtual ICommandMapperImmutable, public virtual IDisposable {
public:
    using Messages = std::initializer_list<Enum>;
    using Commands = std::initializer_list<Class>;

    /// A command that is already mapped to the type stays as it was, and the returned mapping belongs to no table.
    virtual Ref<MappingConfig> map(Enum messageType, Class commandClass, const Value& data = {}, bool once = false,
                                   bool stopOnExecute = false) = 0;
    MappingConfigList map1(Enum messageType, Commands commands, const Value& data = {}, bool once = false,
                           bool stopOnExecute = false);
    MappingConfigList map2(Messages messageTypes, Class commandClass, const Value& data = {}, bool once = false,
                           bool stopOnExecute = false);
    MappingConfigList map3(Messages messageTypes, Commands commands, const Value& data = {}, bool once = false,
                           bool stopOnExecute = false);

    virtual ICommandMapper& unmap(Enum messageType, Class commandClass) = 0;
    /// unmapAll() and clear() leave a run in progress unchanged.
    virtual ICommandMapper& unmapAll(Enum messageType) = 0;
    virtual ICommandMapper& clear() = 0;

    /// Runs, in order, each command mapped to the message's type whose guards all allow.
    virtual void tryToExecuteCommand(const IMessage& message) = 0;

    /// For the length of the run, each member of the data is filed in the factory under its name and its exact kind.
    /// So it never reaches a field declared with an interface, a nested run sees it too, and unfiling restores nothing.
    virtual void executeCommand(Class commandClass, const Value& data = {}) = 0;

    /// A row of a command table: `map<OpenDoorCommand, SaveCommand>(DoorViewMessage::TAPPED).addGuards<AwakeGuards>()`.
    template <std::derived_from<ICommand>... Types>
    MappingConfigList map(Enum messageType, const Value& data = {}) {
        return map1(messageType, {classOf<Types>...}, data);
    }

    template <std::derived_from<ICommand>... Types>
    MappingConfigList map(Messages messageTypes, const Value& data = {}) {
        return map3(messageTypes, {classOf<Types>...}, data);
    }

    template <std::derived_from<ICommand> Command>
    void executeCommand() {
        executeCommand(classOf<Command>, Value());
    }

    /// Deduced rather than a plain Value, so that a braced list of members goes to the overload below.
    template <std::derived_from<ICommand> Command, std::convertible_to<Value> Data>
    void executeCommand(const Data& data) {
        executeCommand(classOf<Command>, Value(data));
    }

    /// `executeCommand<CollectItemCommand>({{"id", id}})`
    template <std::derived_from<ICommand> Command>
    void executeCommand(std::initializer_list<Record::Member> data) {
        executeCommand(classOf<Command>, Record(data));
    }
};

} // namespace framework
