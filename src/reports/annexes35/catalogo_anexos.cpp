/*
 * Keeps the state behind the annex catalogue and the data every annex reads while it is built.
 * clicar resolves the entry, stores the period of the chosen month, marks the entry and dispatches
 * through executar by the entry's action. gerar later reuses that stored period for annexes II and
 * III. Annex builders call back here for the heading (cabecalho, Retorna_Entidade) and for the
 * signatures (signatario, assinaturas). Signatures come from the responsible-persons registry for
 * the period's month and fall back to CADCLI. Entry states live in a map keyed by position, and
 * missing positions read as Nenhum.
 */
#include "reports/annexes35/catalogo_anexos.h"

#include "common/funcoes.h"
#include "errors/descricao_erro.h"
#include "reports/annexes35/entradas_anexos35.h"
#include "reports/balancetes/periodo_mes.h"

namespace prestador::anexos35 {

namespace {

// The municipality's own signatory of a role, when the registry has none.
const char* doMunicipio(const QString& cargo) {
    // Every query gives NOME, CARGO and CPF columns, so signatario reads any role the same way.
    // The treasurer and finance roles get a null CPF.
    if (cargo == QLatin1String("TESOUREIRO"))
        return "SELECT CADCLI.TESN AS NOME, CADCLI.TES AS CARGO, CAST(NULL AS VARCHAR(14)) AS CPF FROM CADCLI";
    if (cargo == QLatin1String("AUTORIDADE"))
        return "SELECT CADCLI.PREN AS NOME, CADCLI.PRE AS CARGO, CADCLI.CPFPRE AS CPF FROM CADCLI";
    if (cargo == QLatin1String("CONTADOR"))
        return "SELECT CADCLI.CONN AS NOME, CADCLI.CON AS CARGO, CADCLI.CPFCON AS CPF FROM CADCLI";
    // FINANÇAS has a non-ASCII letter, so it is compared as a QString literal instead of a Latin-1
    // one.
    if (cargo == QStringLiteral("FINANÇAS"))
        return "SELECT CADCLI.DFIN AS NOME, CADCLI.DFI AS CARGO, CAST(NULL AS VARCHAR(14)) AS CPF FROM CADCLI";
    return nullptr;
}

// An entity code as the catalogue keeps it, zero-filled to four digits and
// read as a number (empty: 0).
int entidadeDe(const QString& codigo) {
    return StrZero(codigo, 4).toInt();
}

// Tells the user that the annex being produced failed, with the error caught.
void avisarFalha(Interaction& ui) {
    // Must run inside a catch block, because describeError reads std::current_exception().
    ui.warning(QStringLiteral("Ocorreu algum Problema ao carregar o Relatório!\r\rDescrição do erro: \"") +
               describeError(std::current_exception()).message + QStringLiteral("\" \r\rImpressão Cancelada!"));
}

}  // namespace

CatalogoAnexos::CatalogoAnexos(Database& db, int ano) : m_db(db), m_ano(ano), m_cabecalho(db) {
    // The annexes of the personnel system and annex 12 are not produced here.
    for (const EntradaAnexo& e : entradasAnexos35())
        if (e.mensagem()) m_estados[e.posicao] = Estado::NaoProduzido;
}

QString CatalogoAnexos::nomeMes() const {
    // Once a click has set the period, the name follows its start month, not the combo's current
    // month. Before any click it uses m_mes.
    return balancetes::nomeMes(m_dataIni.isValid() ? m_dataIni.month() : m_mes);
}

CatalogoAnexos::Estado CatalogoAnexos::estado(int posicao) const {
    const auto it = m_estados.find(posicao);
    return it == m_estados.end() ? Estado::Nenhum : it->second;
}

QString CatalogoAnexos::Retorna_Entidade(const QString& Campo) {
    // The entity code is passed as a number: "12" gives 12, and an empty code gives 0.
    return m_cabecalho.Retorna_Entidade(Campo, entidadeDe(CodEmp()));
}

int CatalogoAnexos::entidadeDasAssinaturas() {
    const QString cod = CodEmp().trimmed();
    // An empty or "0" code is the consolidated view. The signatures then use the EMPRESA of the
    // first CADCLI row, or 0 when CADCLI has no rows.
    if (!cod.isEmpty() && cod != QLatin1String("0")) return entidadeDe(cod);
    const Rows r = m_db.query(QStringLiteral("SELECT EMPRESA FROM CADCLI"));
    return r.empty() ? 0 : entidadeDe(r.first().text("EMPRESA"));
}

balancetes::Signatario CatalogoAnexos::signatario(const QString& Cargo, Interaction& ui) {
    balancetes::Signatario s;
    // Upper-casing lets callers give the role in any case. This upper-cased value is what is
    // matched against TIPO_RELAT and in doMunicipio.
    const QString cargo = Upper(Cargo);
    try {
        // Same month rule as nomeMes: the period's start month after a click, m_mes before.
        const int mes = m_dataIni.isValid() ? m_dataIni.month() : m_mes;
        // The first person of the role whose term ends in the month or later
        // (only the month of the end is compared), earliest end first.
        const Rows r = m_db.query(QStringLiteral("SELECT * FROM RESPONSAVEIS A WHERE A.EMPRESA = ? "
                                                 "AND A.TIPO_RELAT = ? AND EXTRACT(MONTH FROM A.DATA_FIM) >= ? "
                                                 "ORDER BY A.DATA_FIM ROWS 1"),
                                  {entidadeDasAssinaturas(), cargo, mes});
        // A row whose NOME is blank counts as no row and falls through to the municipality's
        // signatory.
        if (!r.empty() && !r.first().text("NOME").trimmed().isEmpty()) {
            const Row& p = r.first();
            s.nome = p.text("NOME");
            s.cargo = p.text("CARGO");
            s.cpf = p.text("CPF");
            const QString crc = p.text("CRC").trimmed();
            // Only the accountant gets the CRC suffix. For example, CARGO "Contador", CRC "12345"
            // and UF_CRC "MS" give "Contador - CRC: 12345/MS", and without UF the result is
            // "Contador - CRC: 12345".
            if (cargo == QLatin1String("CONTADOR") && !crc.isEmpty()) {
                s.cargo += QStringLiteral(" - CRC: ") + crc;
                const QString uf = p.text("UF_CRC").trimmed();
                if (!uf.isEmpty()) s.cargo += QLatin1Char('/') + uf;
            }
            return s;
        }
        // A role other than the four known ones gets no fallback and returns an empty signatory.
        if (const char* sql = doMunicipio(cargo)) {
            const Rows m = m_db.query(QString::fromUtf8(sql));
            if (!m.empty()) {
                s.nome = m.first().text("NOME");
                s.cargo = m.first().text("CARGO");
                s.cpf = m.first().text("CPF");
            }
        }
    } catch (const std::exception&) {
        // Any std::exception from either query is shown to the user and gives an empty signatory.
        // The fallback query is not tried after a failed first query.
        ui.message(Interaction::Icon::Error, QStringLiteral("Erro"),
                   QStringLiteral("O seguinte erro ocorreu!\rErro: ") + describeError(std::current_exception()).message);
        return {};
    }
    return s;
}

QString CatalogoAnexos::Retorna_Cargo(const QString& Cargo, const QString& Campo, Interaction& ui) {
    const balancetes::Signatario s = signatario(Cargo, ui);
    // Any other field name gives an empty text. The signatory is looked up again on every call, so
    // reading three fields runs three lookups.
    if (Campo == QLatin1String("NOME")) return s.nome;
    if (Campo == QLatin1String("CARGO")) return s.cargo;
    if (Campo == QLatin1String("CPF")) return s.cpf;
    return QString();
}

balancetes::Assinaturas CatalogoAnexos::assinaturas(Interaction& ui) {
    // Each signature is a separate lookup, so a failing database can show up to three error
    // messages.
    return {signatario(QStringLiteral("AUTORIDADE"), ui), signatario(QStringLiteral("FINANÇAS"), ui),
            signatario(QStringLiteral("CONTADOR"), ui)};
}

CabecalhoAnexo CatalogoAnexos::cabecalho(const QString& numero, const QString& titulo, const QString& titulo2) {
    CabecalhoAnexo c;
    // For example, numero "VII" gives "TCE-MS - SUBANEXO VII". The month line reads like "MÊS/ANO:
    // MARÇO DE " followed by the exercise year.
    c.titulo1 = QStringLiteral("TCE-MS - SUBANEXO ") + numero;
    c.titulo2 = Retorna_Entidade(QStringLiteral("NOME"));
    c.titulo3 = titulo.toUpper();
    c.titulo4 = titulo2.toUpper();
    c.mesAno = QStringLiteral("MÊS/ANO: ") + nomeMes().toUpper() + QStringLiteral(" DE ") + exercicio();
    c.dataImpressao = m_dataImpressao;
    return c;
}

bool CatalogoAnexos::validar(Interaction& ui) const {
    // Checks only that m_mes >= 1; escolherMes already keeps it between 0 and 12.
    return balancetes::validarMesEEntidade(m_mes >= 1, m_entidade, ui);
}

CatalogoAnexos::Execucao CatalogoAnexos::clicar(int posicao, Interaction& ui) {
    Execucao x;
    const EntradaAnexo* e = entradaAnexo35(posicao);
    if (!e) return x;
    x.entrada = e;
    // Personnel entries only inform the user and keep their state. Every other entry is marked
    // Iniciado before it runs.
    if (e->acao == EntradaAnexo::Acao::Pessoal)
        ui.information(mensagemPessoal());
    else
        m_estados[posicao] = Estado::Iniciado;
    // The period is stored even for personnel entries, so a later "Gerar" uses the month of the
    // last click of any kind.
    const balancetes::PeriodoMes p = balancetes::PeriodoMes::doMes(m_ano, m_mes);
    m_dataIni = p.inicio;
    m_dataFim = p.DtFim;
    if (e->acao == EntradaAnexo::Acao::Pessoal) return x;
    // On an exception the entry becomes Falhou and the user is warned. The result carries only the
    // entry, so nothing prints and no option group shows.
    try {
        x = executar(*e, ui);
    } catch (const std::exception&) {
        m_estados[posicao] = Estado::Falhou;
        avisarFalha(ui);
        x = Execucao();
        x.entrada = e;
        return x;
    }
    // The annex 12 message keeps the entry as started; an annex still to be
    // built is not marked as printed either.
    if (e->acao != EntradaAnexo::Acao::Lc101 && (e->construida() || e->acao == EntradaAnexo::Acao::Balancete))
        m_estados[posicao] = Estado::Impresso;
    return x;
}

CatalogoAnexos::Execucao CatalogoAnexos::executar(const EntradaAnexo& e, Interaction& ui) {
    Execucao x;
    x.entrada = &e;
    switch (e.acao) {
    // clicar returns before reaching here for personnel entries; this case keeps the switch
    // complete.
    case EntradaAnexo::Acao::Pessoal:
        break;
    case EntradaAnexo::Acao::Lc101:
        ui.information(mensagemLc101());
        break;
    case EntradaAnexo::Acao::Balancete:
        // Annexes II and III build nothing on click. The window shows the option group, and
        // "Gerar" builds them.
        x.mostrarOpcoesBalancete = true;
        break;
    case EntradaAnexo::Acao::Contratos: {
        // A cancelled selection (empty optional) keeps the previous m_selecao and builds nothing.
        // Without a selector, m_selecao is reset to empty codes with vigencia false.
        if (m_selecionar) {
            const std::optional<SelecaoContratos> s = m_selecionar();
            if (!s) break;
            m_selecao = *s;
        } else {
            m_selecao = SelecaoContratos();
        }
        // An entry without a builder is reported as not available instead of failing.
        if (!e.montar) {
            ui.information(naoDisponivel(e));
            break;
        }
        // The builder receives the catalogue itself and reads the period, the contract selection
        // and the flags from it.
        x.relatorio = e.montar(*this, ui);
        break;
    }
    case EntradaAnexo::Acao::Relatorio:
        if (!e.montar) {
            ui.information(naoDisponivel(e));
            break;
        }
        x.relatorio = e.montar(*this, ui);
        break;
    }
    return x;
}

CatalogoAnexos::Execucao CatalogoAnexos::gerar(int posicaoSelecionada, Interaction& ui) {
    Execucao x;
    const EntradaAnexo* e = entradaAnexo35(posicaoSelecionada);
    // Needs a balance-sheet entry selected and a period set by an earlier click. For example,
    // selecting annex II before any click gives an empty result.
    if (!e || e->acao != EntradaAnexo::Acao::Balancete || !m_dataIni.isValid()) return x;
    x.entrada = e;
    if (!e->montar) {
        ui.information(naoDisponivel(*e));
        return x;
    }
    // Unlike clicar, a failure here leaves the entry's state unchanged.
    try {
        x.relatorio = e->montar(*this, ui);
    } catch (const std::exception&) {
        avisarFalha(ui);
        x.relatorio.reset();
    }
    return x;
}

}  // namespace prestador::anexos35
