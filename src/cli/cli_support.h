#pragma once

#include "common/interaction.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace prestador::cli {

// Messages go to the error output, line breaks as the terminal writes them;
// questions are answered No (but those the options of the command answer Yes)
// and choices closed, the answers that stop work.
class ConsoleMessages : public SilentInteraction {
public:
    void message(Icon icon, const QString& caption, const QString& text) override;
    bool ask(const QString& caption, const QString& text, Answer defaultAnswer) override;
    int count = 0;
    QStringList respondidasSim;  // the texts of the questions answered Yes
};

// The text of a message as a terminal shows it (CR LF and lone CR become LF).
QString consoleText(const QString& text);

// Parses a command's arguments. Returns the status to end with now (0 after
// --help, 64 for bad or unexpected arguments), or nothing to go on.
std::optional<int> parseArguments(QCommandLineParser& parser, const QStringList& args);

// Reads the options --mes (1 to 12) and --entidade; false, with the problem
// explained, when either is missing or wrong.
bool readMonthAndEntity(const QCommandLineParser& parser, int& mes, int& entidade);

// The --ini option every database command takes.
void addIniOption(QCommandLineParser& parser);
// Points the installation at the --ini file when given. False (with a message)
// when it is required and missing, or names a file that does not exist.
bool useIniOption(const QCommandLineParser& parser, bool required);

// Opens the exercise's database through the data module; closes it when it goes
// away, however the command ends. `ok()` is false when the database client
// library is missing (the data module has explained it).
class DatabaseSession {
public:
    explicit DatabaseSession(Interaction& ui);
    ~DatabaseSession();
    bool ok() const { return m_ok; }

private:
    bool m_ok = true;
};

}  // namespace prestador::cli
