/// Keeps a command table and runs its commands and guards as singletons of the context's factory.
#pragma once

#include "framework/command/ICommandMapper.h"
#include "framework/factory/IAppFactory.h"

namespace framework {

class CommandMapper final : public AbstractDisposable, public virtual ICommandMapper {
public:
    using ICommandMapper::executeCommand, ICommandMapper::map;

    void init() override;

    bool hasMapping(Enum messageType) const override;
    Ref<MappingConfig> map(Enum messageType, Class commandClass, const Value& data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    ICommandMapper& unmap(Enum messageType, Class commandClass) override;
    ICommandMapper& unmapAll(Enum messageType) override;
    ICommandMapper& clear() override;

    void tryToExecuteCommand(const IMessage& message) override;
    void executeCommand(Class commandClass, const Value& data = {}) override;

    /// A run in progress ends after its current command.
    void dispose() override;

private:
    using Mappings = LiveList<Ref<MappingConfig>>;

    bool allows(Class guardClass, const Value& data);
    bool canRun() const;

    Autowired<IAppFactory> factory{this};

    /// A run shares its list, so dropping the list from the table does not disturb it.
    std::unordered_map<Enum, std::shared_ptr<Mappings>> table;
    std::vector<const AbstractCommand*> running;
};

} // namespace framework
