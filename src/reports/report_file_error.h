#pragma once

#include <QString>
#include <stdexcept>

namespace prestador::report {

// A report could not be written to a file (folder missing, file open in
// another program, unknown file type). The message is the user's.
class ReportFileError : public std::runtime_error {
public:
    explicit ReportFileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

    static ReportFileError cannotWrite(const QString& path) {
        return ReportFileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path));
    }

private:
    QString m_message;
};

}  // namespace prestador::report
