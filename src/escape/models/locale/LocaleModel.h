/// The texts of one table in the current language.
#pragma once

#include "escape/models/locale/TextTable.h"

namespace escape {

LARKMONT_ENUM(LocaleModelMessage, LOCALE_CHANGED);

class ILocaleModelImmutable : public virtual IModelImmutable {
public:
    virtual const std::vector<std::string>& localeCodes() const = 0;
    /// None for a code that the table lacks.
    virtual const LocaleMap* getLocaleMapByCode(const std::string& code) const = 0;
    /// The empty text for a missing key.
    virtual std::string get(const std::string& key) const = 0;
    virtual const std::string& currentLocaleCode() const = 0;
};

class ILocaleModel : public virtual ILocaleModelImmutable, public virtual IModel {
public:
    /// To the next language, and from the last to the first.
    virtual void switchLocale() = 0;
    /// A code that the table lacks changes nothing.
    virtual void setCurrentLocaleCode(const std::string& code) = 0;
};

class LocaleModel final : public AbstractModel, public virtual ILocaleModel {
public:
    void init() override;

    const std::vector<std::string>& localeCodes() const override { return table.codes; }
    const LocaleMap* getLocaleMapByCode(const std::string& code) const override;
    std::string get(const std::string& key) const override;
    const std::string& currentLocaleCode() const override { return currentCode; }

    void switchLocale() override;
    void setCurrentLocaleCode(const std::string& code) override;

    void dispose() override;

private:
    Autowired<std::string> csv{this, "csv"};
    Autowired<List> excluded{this, "excluded", Optional};

    TextTable table;
    std::string currentCode;
};

} // namespace escape
