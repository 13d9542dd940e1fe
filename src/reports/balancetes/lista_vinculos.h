#pragma once

#include "data/database.h"
#include "reports/balancetes/catalogo_balancetes.h"

#include <QDialog>
#include <optional>

class QTreeWidget;

namespace prestador::balancetes {

// A plain list of the resource links (group and code with their names) to
// pick one from; the catalogue's search button opens it while the suite's
// own look-up window is not part of this program.
class ListaVinculos : public QDialog {
    Q_OBJECT
public:
    ListaVinculos(Database& db, QWidget* parent = nullptr);
    QTreeWidget* lista() const { return m_lista; }
    std::optional<CatalogoBalancetes::Vinculo> escolhido() const;

    // Opens the list modally; the chosen link, or nothing when cancelled.
    static std::optional<CatalogoBalancetes::Vinculo> pesquisar(QWidget* parent, Database& db);

private:
    QTreeWidget* m_lista;
};

}  // namespace prestador::balancetes
