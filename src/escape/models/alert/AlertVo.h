/// The description of a modal alert: its texts, already in the player's language, and what its buttons do.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class AlertVo;

/// `AlertVoBuilder{.title = title, .text = text, .okCommand = classOf<ExitGameCommand>}.build()`
struct AlertVoBuilder {
    std::optional<std::string> title{};
    std::optional<std::string> text{};
    std::optional<std::string> okLabel = "alert_ok"; ///< a button without a label is hidden
    std::optional<std::string> cancelLabel{};
    Class okCommand{};
    Class cancelCommand{};
    Value okParams{};
    Value cancelParams{};
    bool closingMeansOk = false; ///< for an alert that the game cannot go on without an answer to

    Ref<AlertVo> build() const;
};

class AlertVo final : public Object {
public:
    const std::optional<std::string>& title() const { return alert.title; }
    const std::optional<std::string>& text() const { return alert.text; }
    const std::optional<std::string>& okLabel() const { return alert.okLabel; }
    const std::optional<std::string>& cancelLabel() const { return alert.cancelLabel; }
    Class okCommand() const { return alert.okCommand; }
    Class cancelCommand() const { return alert.cancelCommand; }
    const Value& okParams() const { return alert.okParams; }
    const Value& cancelParams() const { return alert.cancelParams; }
    bool closingMeansOk() const { return alert.closingMeansOk; }

    explicit AlertVo(AlertVoBuilder alert) : alert(std::move(alert)) {}

private:
    const AlertVoBuilder alert;
};

inline Ref<AlertVo> AlertVoBuilder::build() const {
    return make<AlertVo>(*this);
}

} // namespace escape
