/*
 * Holds a number with an optional description and falls back to a fixed text for that number when
 * the description is empty. The number alone decides whether an error is set.
 */
#include "platform/files/ErrorState.h"

namespace tavrin {

QString ErrorState::description() const
{
    return m_description.isEmpty() ? standardMessage() : m_description;
}

void ErrorState::set(int number, const QString& description)
{
    // Both fields are replaced together, so a failure set without a description does not keep the
    // text of the one before it.
    m_number = number;
    m_description = description;
}

void ErrorState::clear()
{
    m_number = ErrorNumber::None;
    m_description.clear();
}

QString ErrorState::standardMessageFor(int number)
{
    switch (number) {
    case ErrorNumber::None:
        return {};
    case ErrorNumber::BadFileNameOrNumber:
        return QStringLiteral("Bad file name or number");
    case ErrorNumber::FileNotFound:
        return QStringLiteral("File not found");
    case ErrorNumber::FileAlreadyOpen:
        return QStringLiteral("File already open");
    case ErrorNumber::DiskFull:
        return QStringLiteral("Disk full");
    case ErrorNumber::InputPastEndOfFile:
        return QStringLiteral("Input past end of file");
    case ErrorNumber::PermissionDenied:
        return QStringLiteral("Permission denied");
    case ErrorNumber::PathFileAccessError:
        return QStringLiteral("Path/File access error");
    case ErrorNumber::PathNotFound:
        return QStringLiteral("Path not found");
    default:
        // A number with no case of its own, such as 5, lands here, so a set error has a text to
        // show.
        return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace tavrin
