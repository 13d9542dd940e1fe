/*
 * Lists the groups of entities. The statement is set once in the constructor, and each show
 * reopens the list and shows GRUPO and DESCRICAO with the first row current.
 */
#include "config/localiza_emp_grupo.h"

namespace prestador {

TFLocalizaEmpGrupo::TFLocalizaEmpGrupo(Database& db, QWidget* parent)
    : JanelaPesquisa(db, QStringLiteral("Entidades Contábeis Grupo"), parent) {
    lista().setQuery(QStringLiteral("select GRUPO, DESCRICAO  from TABEMPGRUPO\r\norder by GRUPO"));
}

void TFLocalizaEmpGrupo::showEvent(QShowEvent* e) {
    JanelaPesquisa::showEvent(e);
    lista().open();
    mostrar({QStringLiteral("GRUPO"), QStringLiteral("DESCRICAO")});
}

}  // namespace prestador
