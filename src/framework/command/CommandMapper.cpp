/*
 * Runs the commands that are mapped to a message's type. For each mapping tryToExecuteCommand()
 * picks the data, asks the guards and hands over to executeCommand(). The data reaches guards and
 * commands by injection: its members are filed in the factory under their names and taken out
 * again afterwards. Commands are singletons of the factory, so one that is started again while it
 * runs has its inputs saved and restored.
 */
#include "framework/command/CommandMapper.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

namespace framework {
namespace {

/// Keeps the members of a run's data filed in a factory while it lives.
class FiledData {
public:
    FiledData(Ref<IAppFactory> factory, const Value& data) : factory(std::move(factory)), data(data) {
        // An object is replaced by its properties, so that file() and the destructor can both walk
        // a record.
        if (const auto object = data.as<IProperties>())
            this->data = object->properties();
    }
    // A copy would unmap the same members a second time.
    FiledData(const FiledData&) = delete;

    /// Apart from the constructor, so that a member that cannot be filed still unfiles those before it.
    void file() {
        for (const auto& [name, value] : data.record()) {
            factory->mapToValue(kindOf(value), value, name);
            ++filedCount;
        }
    }

    ~FiledData() {
        // Undoes just the first filedCount members: if the third of four fails to file, two are
        // unmapped.
        const auto filed = data.record().begin();
        for (auto member = filed; member != filed + static_cast<std::ptrdiff_t>(filedCount); ++member)
            factory->unmapValue(kindOf(member->second), member->first);
    }

private:
    Ref<IAppFactory> factory;
    Value data;
    size_t filedCount = 0;
};

/// Gives an interrupted command its inputs back when the run that interrupted it ends.
class SavedInputs {
public:
    explicit SavedInputs(const Injectable& command) {
        for (AutowiredField* field = command.firstField(); field; field = field->nextField())
            inputs.emplace_back(field, field->value());
    }
    SavedInputs(const SavedInputs&) = delete;

    ~SavedInputs() {
        for (const auto& [field, value] : inputs)
            field->assign(value);
    }

private:
    std::vector<std::pair<AutowiredField*, Value>> inputs;
};

// Captures by value, since the predicate is used after this call has returned.
auto runs(Class commandClass) {
    return [=](const Ref<MappingConfig>& mapping) { return mapping->commandClass == commandClass; };
}

} // namespace

void CommandMapper::init() {
    factory->mapToValue<ICommandMapper>(refTo(this));
}

bool CommandMapper::hasMapping(Enum messageType) const {
    return table.contains(messageType);
}

Ref<MappingConfig> CommandMapper::map(Enum messageType, Class commandClass, const Value& data, bool once,
                                      bool stopOnExecute) {
    Ref<MappingConfig> mapping =
        std::make_shared<MappingConfig>(MappingConfig{commandClass, data, once, stopOnExecute});
    auto& mappings = table[messageType];
    if (!mappings)
        mappings = std::make_shared<Mappings>();
    // A command class stands once per message type. Mapping it again keeps the first entry, and
    // the config returned is then not the one in the table.
    if (ranges::none_of(*mappings, runs(commandClass)))
        mappings->append(mapping);
    return mapping;
}

ICommandMapper& CommandMapper::unmap(Enum messageType, Class commandClass) {
    if (const auto found = table.find(messageType); found != table.end()) {
        found->second->removeIf(runs(commandClass));
        // hasMapping() looks only for the key, so an emptied list must go.
        if (found->second->empty())
            table.erase(found);
    }
    return *this;
}

ICommandMapper& CommandMapper::unmapAll(Enum messageType) {
    table.erase(messageType);
    return *this;
}

ICommandMapper& CommandMapper::clear() {
    table.clear();
    return *this;
}

void CommandMapper::tryToExecuteCommand(const IMessage& message) {
    const auto found = table.find(message.type());
    if (found == table.end())
        return;

    // A command may drop the last outside reference to this mapper, or unmap its own type; these
    // two references keep the mapper and the list alive through the walk.
    const auto keepAlive = owningPointer();
    const auto mappings = found->second;
    for (const auto& mapping : mappings->walk()) {
        // Asked before each mapping, because the command before it may have disposed the context.
        if (!canRun())
            return;
        const Value& data = message.data().present() ? message.data() : mapping->data;
        // A mapping without guards passes. A refused one is skipped whole: it is not used up by
        // once, nor does it end the walk by stopOnExecute.
        if (!ranges::all_of(mapping->guards, [&](Class guardClass) { return allows(guardClass, data); }))
            continue;
        executeCommand(mapping->commandClass, data);
        if (mapping->once)
            unmap(message.type(), mapping->commandClass);
        if (mapping->stopOnExecute)
            return;
    }
}

bool CommandMapper::allows(Class guardClass, const Value& data) {
    Ref<AbstractGuards> guard;
    {
        // The data is filed only while the guard is made and injected; it is out of the factory
        // again before allows() runs.
        FiledData filed(factory, data);
        filed.file();
        guard = fromValue<AbstractGuards>(factory->getSingleton(guardClass));
        factory->injectDependencies(*guard);
    }
    return guard->allows();
}

void CommandMapper::executeCommand(Class commandClass, const Value& data) {
    if (!canRun()) {
        logcmd(formatText("Cannot run {}: its context is disposed", commandClass));
        return;
    }

    // Declared first and so released last: the clean-up of the locals below still uses this
    // mapper.
    const auto keepAlive = owningPointer();
    FiledData filed(factory, data);
    filed.file();
    const auto command = fromValue<AbstractCommand>(factory->getSingleton(commandClass));

    std::optional<SavedInputs> interrupted;
    // Must come before the push, or the command would always find itself. A match means that its
    // execute() led back here, and the injection below would overwrite the inputs it is still
    // using.
    if (ranges::count(running, command.get()) > 0)
        interrupted.emplace(*command);
    running.push_back(command.get());
    // Pops the entry even when the injection or the command throws.
    const ScopeExit finished([this] { running.pop_back(); });

    factory->injectDependencies(*command);
    command->execute();
}

bool CommandMapper::canRun() const {
    return factory && !factory->isDisposed();
}

void CommandMapper::dispose() {
    clear();
    // Makes canRun() false, so that a walk still under way stops before its next mapping.
    factory = nullptr;
    AbstractDisposable::dispose();
}

} // namespace framework
