/*
 * Lists the entities. Each show sets the statement again, reopens the list, and shows EMPRESA and
 * NOME with the first row current.
 */
#include "config/localiza_empresa.h"

namespace prestador {

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(Database& db, QWidget* parent)
    : JanelaPesquisa(db, QStringLiteral("Pesquisa de Empresas"), parent) {}

void TFrmPesquisaEmpresa::showEvent(QShowEvent* e) {
    JanelaPesquisa::showEvent(e);
    lista().setQuery(QStringLiteral("select empresa, nome from tabempresa"));
    lista().open();
    mostrar({QStringLiteral("EMPRESA"), QStringLiteral("NOME")});
}

}  // namespace prestador
