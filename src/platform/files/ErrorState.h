#pragma once

#include <QString>

namespace tavrin {

// Error numbers of the runtime, each with its standard message text.
namespace ErrorNumber {
inline constexpr int None = 0;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace ErrorNumber

// The one error state shared by the procedures that skip a failing step and test afterwards.
// A later failure replaces the number and description of an earlier one.
class ErrorState
{
public:
    bool isSet() const { return m_number != ErrorNumber::None; }
    int number() const { return m_number; }
    // The platform's description of what went wrong, or the standard text when it gave none.
    QString description() const;
    QString standardMessage() const { return standardMessageFor(m_number); }

    void set(int number, const QString& description = {});
    void clear();

    static QString standardMessageFor(int number);

private:
    int m_number = ErrorNumber::None;
    QString m_description;
};

} // namespace tavrin
