#include "reports/lrf/catalogo_lrf.h"

#include "common/funcoes.h"
#include "reports/lrf/lrf_simples_despesa.h"
#include "reports/lrf/lrf_simples_receita.h"

#include <stdexcept>

namespace prestador::lrf {

const QStringList& bimestresReferencia() {
    static const QStringList lista = {QStringLiteral("1º Bimestre"), QStringLiteral("2º Bimestre"),
                                      QStringLiteral("3º Bimestre"), QStringLiteral("4º Bimestre"),
                                      QStringLiteral("5º Bimestre"), QStringLiteral("6º Bimestre")};
    return lista;
}

PeriodoBimestre PeriodoBimestre::doBimestre(int ano, int bimestre) {
    if (bimestre < 1 || bimestre > 6) throw std::invalid_argument("bimestre fora de 1 a 6");
    PeriodoBimestre p;
    p.ano = ano;
    p.bimestre = bimestre;
    const int ultimoMes = 2 * bimestre;
    p.inicio = QDate(ano, ultimoMes - 1, 1);
    p.fim = QDate(ano, ultimoMes, retorna_ultimo_dia_mes(ultimoMes, ano));
    p.inicioAnterior = p.inicio.addMonths(-2);
    p.fimAnterior = p.inicio.addDays(-1);
    return p;
}

const std::vector<EntradaLrf>& entradasLrf() {
    static const std::vector<EntradaLrf> entradas = {
        {0, QStringLiteral("LRF - Simples"), QStringLiteral("Dados para Digitação Receita"),
         QStringLiteral("TLrfSimplesReceita"), &LrfSimplesReceita::montar},
        {1, QStringLiteral("LRF - Simples"), QStringLiteral("Dados pra Digitação Despesa"),
         QStringLiteral("TLrfSimplesDespesa"), &LrfSimplesDespesa::montar},
    };
    return entradas;
}

const EntradaLrf* entradaLrf(int posicao) {
    const auto& e = entradasLrf();
    if (posicao < 0 || posicao >= static_cast<int>(e.size())) return nullptr;
    return &e[static_cast<size_t>(posicao)];
}

CatalogoLrf::CatalogoLrf(Database& db, int ano) : m_db(db), m_ano(ano), m_cabecalho(db) {
    m_entidade.consolidado();
    m_entidade.setCodEmp(QStringLiteral("00"));
}

void CatalogoLrf::escolherBimestre(int bimestre) {
    m_bimestre = bimestre >= 1 && bimestre <= 6 ? bimestre : 0;
}

PeriodoBimestre CatalogoLrf::periodo() const {
    if (m_bimestre == 0) throw std::logic_error("nenhum bimestre escolhido");
    return PeriodoBimestre::doBimestre(m_ano, m_bimestre);
}

QString CatalogoLrf::textoBimestre() const {
    return m_bimestre == 0 ? QString() : bimestresReferencia().at(m_bimestre - 1);
}

bool CatalogoLrf::validar(Interaction& ui) const {
    if (m_bimestre == 0) {
        ui.message(Interaction::Icon::Warning, QStringLiteral("Validação"),
                   QStringLiteral("Informe o Bimestre de Referência"));
        return false;
    }
    if (m_entidade.faltaEntidade()) {
        ui.information(QStringLiteral("Escolha a Entidade!"));
        return false;
    }
    return true;
}

std::optional<report::Report> CatalogoLrf::executar(int posicao) {
    const EntradaLrf* e = entradaLrf(posicao);
    if (!e || !e->montar) return std::nullopt;
    return e->montar(*this);
}

QString CatalogoLrf::nomeEntidade() {
    return m_cabecalho.Retorna_Entidade(QStringLiteral("NOME"), m_entidade.entidade());
}

bool CatalogoLrf::subtituloVisivel() {
    return m_cabecalho.subtituloVisivel(m_entidade.entidadeSelecionada(), m_entidade.entidade());
}

void cabecalhoLrf(report::Band& band, CatalogoLrf& catalogo, const QString& titulo, double largura) {
    band.label(catalogo.nomeEntidade(), 0, largura).name(QStringLiteral("NOME_ENTIDADE")).at(0, 6).center().bold().size(12)
        .label(titulo, 0, largura).name(QStringLiteral("TITULO")).at(7, 5).center().bold().size(11)
        .label(catalogo.textoBimestre(), 0, largura).name(QStringLiteral("peri")).at(13, 5).center().size(10)
        .label(catalogo.filtroEntidade().nome(), 0, largura).name(QStringLiteral("SUBTITULO")).at(18, 5).center()
        .italic().size(9).hidden(!catalogo.subtituloVisivel())
        .hline(band.height() - 0.5).pen(0.3);
}

}  // namespace prestador::lrf
