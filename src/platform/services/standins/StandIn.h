/// The base of the local stand-ins for a phone's services. None of them sends anything anywhere.
#pragma once

#include "platform/Prelude.h"
#include "platform/io/Tasks.h"

#include <filesystem>
#include <vector>

namespace platform {

class StandIn : public virtual Object {
public:
    /// Sets how the service behaves from now on: one of its answers, followed by that answer's text if it takes one.
    /// Throws for an answer that the service does not know.
    virtual void setAnswer(std::string_view line);

protected:
    /// The first answer is the one given until another is set.
    explicit StandIn(std::vector<std::string> answers);

    bool answers(std::string_view name) const { return answer == name; }
    const std::string& answerText() const { return text; }

    /// Runs between frames, as a real service's events do.
    void later(std::function<void()> event);

    /// A path on this device for what the service remembers between runs.
    std::filesystem::path devicePath(std::string_view name) const;

private:
    std::vector<std::string> knownAnswers;
    std::string answer;
    std::string text;
};

} // namespace platform
