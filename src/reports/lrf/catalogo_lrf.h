#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/balancetes/filtro_entidade.h"
#include "reports/report.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace prestador::lrf {

// "1º Bimestre" ... "6º Bimestre".
const QStringList& bimestresReferencia();

// The dates of a bimester b of the exercise: months 2b-1 and 2b. The revenue
// sheet compares it with the bimester before it; for the first bimester that
// is November and December of the year before.
struct PeriodoBimestre {
    int ano = 0;
    int bimestre = 0;
    QDate inicio;
    QDate fim;
    QDate inicioAnterior;
    QDate fimAnterior;

    static PeriodoBimestre doBimestre(int ano, int bimestre);
};

class CatalogoLrf;

// One entry of the "LRF - Simples" list.
struct EntradaLrf {
    int posicao;
    QString impressos;  // column "Impressos"
    QString tipo;       // column "Tipo"
    QString janela;     // the sheet's report window
    std::function<report::Report(CatalogoLrf&)> montar;
};
const std::vector<EntradaLrf>& entradasLrf();
const EntradaLrf* entradaLrf(int posicao);

// The state and rules of the "LRF - Simples" window without its widgets: the
// bimester, the entity filter, the checks of a click and the printed marks.
class CatalogoLrf {
public:
    CatalogoLrf(Database& db, int ano);

    Database& db() { return m_db; }
    int ano() const { return m_ano; }

    // 1 to 6; 0 clears the choice.
    void escolherBimestre(int bimestre);
    int bimestre() const { return m_bimestre; }
    PeriodoBimestre periodo() const;  // throws std::logic_error without a bimester
    QString textoBimestre() const;    // the list's entry, "3º Bimestre"

    // Starts consolidated with `CodEmp` "00", as the window does when shown.
    balancetes::FiltroEntidade& filtroEntidade() { return m_entidade; }
    const balancetes::FiltroEntidade& filtroEntidade() const { return m_entidade; }

    // The checks of a click: a bimester must be chosen; with "Entidade"
    // selected an entity must be chosen too.
    bool validar(Interaction& ui) const;
    // Builds the sheet of an item (0 revenue, 1 expenditure) after the checks.
    std::optional<report::Report> executar(int posicao);
    void concluir(int posicao) { m_impressos.insert(posicao); }
    bool impresso(int posicao) const { return m_impressos.count(posicao) > 0; }

    // The sheets' heading: the entity or municipality name and whether the
    // entity subtitle prints.
    QString nomeEntidade();
    bool subtituloVisivel();

private:
    Database& m_db;
    int m_ano;
    int m_bimestre = 0;
    balancetes::FiltroEntidade m_entidade;
    balancetes::CabecalhoEntidade m_cabecalho;
    std::set<int> m_impressos;
};

// The heading of both sheets: the entity or municipality name, the sheet's
// title, the bimester and, for one entity, its name in italics.
void cabecalhoLrf(report::Band& band, CatalogoLrf& catalogo, const QString& titulo, double largura);

}  // namespace prestador::lrf
