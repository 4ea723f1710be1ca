#pragma once
// A failure that ends the running handler and is shown to the user in a modal
// message box. Everything that can go wrong in a command is thrown as one.
#include <QString>
#include <stdexcept>

class Failure : public std::runtime_error {
public:
    explicit Failure(QString message);
    const QString &message() const { return message_; }

    // The messages the program shows, each with its argument exactly as the
    // caller passed it (names are never trimmed or joined with a directory).
    static Failure cannotOpen(const QString &fileName);
    static Failure cannotCreate(const QString &fileName);
    static Failure writeFailed();
    static Failure paneCapacity();
    static Failure notAnInteger(const QString &fieldText);
    static Failure directoryChange(int systemErrorCode);

private:
    QString message_;
};

// The text shown for a failure: the message, with a full stop appended when its
// last character sorts after ".".
QString failureDisplayText(const QString &message);

// The application title: the program file's name after the last path separator,
// cut at its first ".", every character after the first in lower case.
QString applicationTitleFor(const QString &programPath);
