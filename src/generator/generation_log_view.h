#pragma once

#include <QTableView>

namespace prestador {

class GenerationLog;

// The grid of the tab "Log de Erros": read-only rows of the generation log; a
// click on a column title sorts by it, a second click reverses the order.
class GenerationLogView : public QTableView {
    Q_OBJECT
public:
    explicit GenerationLogView(GenerationLog* log, QWidget* parent = nullptr);

    // Sizes each column to its contents: 8 pixels a character of the longest
    // value, or 10 a character of the title when the title is longer.
    void autoSize();

private:
    GenerationLog* m_log;
};

}  // namespace prestador
