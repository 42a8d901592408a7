#pragma once

#include <QString>

namespace tavrin {

// The process's current directory, and the folder the program itself lives in,
// both as stored path texts.
class CurrentDirectory
{
public:
    virtual ~CurrentDirectory() = default;
    virtual QString path() const = 0;
    virtual bool change(const QString& pathText) = 0;
    virtual QString programFolder() const = 0;
};

class QtCurrentDirectory : public CurrentDirectory
{
public:
    QString path() const override;
    bool change(const QString& pathText) override;
    QString programFolder() const override;
};

} // namespace tavrin
