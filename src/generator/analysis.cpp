#include "generator/analysis.h"

#include "common/documento.h"
#include "common/funcoes.h"

#include <QHash>
#include <stdexcept>

namespace prestador {

namespace {

const QString kOk = QStringLiteral("Verificação OK...");

// A code written with at least six digits ("000042"), as the findings show
// suppliers, commitments and works.
QString seisDigitos(qint64 numero) {
    const QString digitos = QString::number(numero < 0 ? -numero : numero).rightJustified(6, QLatin1Char('0'));
    return numero < 0 ? QLatin1Char('-') + digitos : digitos;
}

QString seisDigitos(const Row& r, const char* coluna) {
    return seisDigitos(r.integer(coluna));
}

// A coordinate is written GGMMSSSS: its first eight digits must all be there.
bool coordenadaValida(const QString& coordenada) {
    return Peganumero(coordenada).left(8).trimmed().size() >= 8;
}

}  // namespace

AnaliseInconsistencias::AnaliseInconsistencias(Database db, Interaction& ui) : m_db(std::move(db)), m_ui(ui) {}

void AnaliseInconsistencias::linha(const QString& texto) {
    m_linhas << texto;
}

void AnaliseInconsistencias::cabecalho(const QString& texto) {
    m_achouNaVerificacao = false;
    m_ui.status(texto);
    linha(texto);
}

void AnaliseInconsistencias::achado(const QString& texto) {
    m_achouNaVerificacao = true;
    m_resultado = true;
    linha(texto);
}

void AnaliseInconsistencias::encerra(int linhasEmBranco) {
    if (!m_achouNaVerificacao) linha(kOk);
    for (int i = 0; i < linhasEmBranco; ++i) linha(QString());
}

void AnaliseInconsistencias::percorre(const Rows& rows, const std::function<void(const Row&)>& cadaRegistro) {
    int n = 0;
    for (const Row& r : rows) {
        m_ui.progress(++n, rows.size(), 1);
        cadaRegistro(r);
    }
}

bool AnaliseInconsistencias::ANALISAR(const QString& MES, int ENT) {
    bool mesValido = false;
    const int mes = MES.trimmed().toInt(&mesValido);
    if (!mesValido || mes < 1 || mes > 12)
        throw std::invalid_argument(("Mês de referência inválido: " + MES).toStdString());

    const Rows cliente = m_db.query(QStringLiteral("SELECT CADCLI.MEXER FROM CADCLI"));
    const QString exercicio = cliente.empty() ? QString() : cliente.first().text("MEXER").trimmed();
    bool anoValido = false;
    const int ano = exercicio.toInt(&anoValido);
    if (!anoValido)
        throw std::runtime_error("O exercício (CADCLI.MEXER) não está informado no cadastro do cliente.");

    m_mes = mes;
    m_ent = ENT;
    m_ano = ano;
    m_exercicio = exercicio;
    m_linhas.clear();
    m_resultado = false;
    m_contas.clear();

    linha(QStringLiteral("EFETUANDO ANALISE INICIAL"));
    linha(QString());

    using Verificacao = void (AnaliseInconsistencias::*)();
    static constexpr Verificacao verificacoes[Verificacoes] = {
        &AnaliseInconsistencias::verificaFornecedores,         &AnaliseInconsistencias::verificaEmpenhosObras,
        &AnaliseInconsistencias::verificaEmpenhosReforco,      &AnaliseInconsistencias::verificaUnidadeExecutoraObra,
        &AnaliseInconsistencias::verificaCadastroObras,        &AnaliseInconsistencias::verificaFornecedorContrato,
        &AnaliseInconsistencias::verificaVigenciaContratos,    &AnaliseInconsistencias::verificaPublicacaoContratos,
        &AnaliseInconsistencias::verificaValorPagamento,       &AnaliseInconsistencias::verificaHistoricoOrdem,
        &AnaliseInconsistencias::verificaFichasExtra,          &AnaliseInconsistencias::verificaRestosPagar,
        &AnaliseInconsistencias::verificaContasBancarias,
    };
    m_ui.progress(0, Verificacoes, 0);
    for (int i = 0; i < Verificacoes; ++i) {
        (this->*verificacoes[i])();
        m_ui.progress(i + 1, Verificacoes, 0);
    }

    linha(QStringLiteral("*******ANÁLISE CONCLUÍDA*******"));
    return m_resultado;
}

// 1. Suppliers with a commitment in the month: CNPJ ("01") or CPF ("02")
// check digits; any other kind of document is always wrong.
void AnaliseInconsistencias::verificaFornecedores() {
    cabecalho(QStringLiteral("VERIFICANDO CPF/CNPJ DOS FORNECEDORES"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT DESFOR.* FROM DESFOR WHERE EXISTS (SELECT DESPES.CODIF FROM DESPES "
                       "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                       "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA "
                       "WHERE EXTRACT(MONTH FROM DESPES.DATAE) = ? AND TABEMPRESA.EMPRESA = ? "
                       "AND EXTRACT(YEAR FROM DESPES.DATAE) = ? AND DESPES.CODIF = DESFOR.CODIF)"),
        {m_mes, m_ent, m_ano});
    percorre(rows, [&](const Row& r) {
        const QString tipo = r.text("CODTIP").trimmed();
        const QString insmf = r.text("INSMF");
        QString documento;
        if (tipo == QLatin1String("01")) {
            if (!CnpjValido(insmf)) documento = QStringLiteral("CNPJ");
        } else if (tipo == QLatin1String("02")) {
            if (!CpfValido(insmf)) documento = QStringLiteral("CPF");
        } else {
            documento = QStringLiteral("CPF/CNPJ");
        }
        if (!documento.isEmpty())
            achado(QStringLiteral("Fornecedor: ") + seisDigitos(r, "CODIF") + QStringLiteral(" - ") + r.text("NOME") +
                   QStringLiteral(" com o ") + documento + QStringLiteral(" inválido"));
    });
    encerra(2);
}

// 2. Commitments of the month on works (element 51) without the work.
void AnaliseInconsistencias::verificaEmpenhosObras() {
    cabecalho(QStringLiteral("VERIFICANDO EMPENHOS DE OBRAS"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT DESPES.* FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                       "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA "
                       "WHERE EXTRACT(MONTH FROM DESPES.DATAE) = ? AND EXTRACT(YEAR FROM DESPES.DATAE) = ? "
                       "AND DESPES.ELEMENTO = '51' AND DESPES.CODOBRA IS NULL AND TABEMPRESA.EMPRESA = ?"),
        {m_mes, m_ano, m_ent});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Empenho: ") + seisDigitos(r, "NEMPG") + QLatin1Char('/') + r.text("TPEM") +
               QStringLiteral(" com o campo \"Obra\" não informado"));
    });
    encerra(2);
}

// 3. Reinforcements of the month with a value: the court's system does not
// accept them; the user must zero them.
void AnaliseInconsistencias::verificaEmpenhosReforco() {
    cabecalho(QStringLiteral("VERIFICANDO EMPENHOS DE REFORÇO"));
    // Only the exercise's own month: a reinforcement of a former year, kept
    // with the restos a pagar, is not sent again and must not be zeroed.
    const Rows rows = m_db.query(
        QStringLiteral("SELECT DESPES.* FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                       "WHERE DESPES.REFORCO = 'S' AND DESPES.VADEM <> 0 AND DESDIS.EMPRESA = ? "
                       "AND EXTRACT(MONTH FROM DESPES.DATAE) = ? AND EXTRACT(YEAR FROM DESPES.DATAE) = ?"),
        {m_ent, m_mes, m_ano});
    if (!rows.empty()) {
        linha(QStringLiteral("Encontrados Empenhos de Reforço dentro do mês. Procedimento não permitido pelo SAEPC "
                             "(Sistema de Análise e Envio de Prestação de Contas)"));
        linha(QStringLiteral("Solução: Zerar o valor dos empenhos abaixo."));
    }
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Empenho: ") + seisDigitos(r, "NEMPG") + QLatin1Char('/') + r.text("TPEM") +
               QStringLiteral("   Data: ") + r.text("DATAE") + QStringLiteral("   Ficha: ") + r.text("FICHA") +
               QStringLiteral("   Valor: ") + r.money("VADEM").toBrazilian(2));
    });
    encerra(2);
}

// 4. Works commitments whose budget unit is not the work's executing unit.
void AnaliseInconsistencias::verificaUnidadeExecutoraObra() {
    cabecalho(QStringLiteral("VERIFICANDO A UNIDADE EXECUTORA DA OBRA COM A DO EMPENHO"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.NEMPG, A.TPEM, B.CODLO AS CODLOOBRA, C.CODLO AS CODLODESDIS FROM DESPES A "
                       "INNER JOIN CADOBRA B ON B.NUMERO = A.CODOBRA "
                       "INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
                       "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = C.EMPRESA "
                       "WHERE A.ELEMENTO = '51' AND A.CODOBRA IS NOT NULL AND C.CODLO <> B.CODLO "
                       "AND EXTRACT(MONTH FROM A.DATAE) = ? AND TABEMPRESA.EMPRESA = ? "
                       "AND EXTRACT(YEAR FROM A.DATAE) = ? ORDER BY 1"),
        {m_mes, m_ent, m_ano});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Empenho: ") + seisDigitos(r, "NEMPG") + QLatin1Char('/') + r.text("TPEM") +
               QStringLiteral(" - Unid.Executora da Obra (") + r.text("CODLOOBRA") +
               QStringLiteral(") diferente da Unid.Executora do Empenho (") + r.text("CODLODESDIS") +
               QLatin1Char(')'));
    });
    encerra(2);
}

// 5. Every registered work of the entity: the fields the court's works
// record needs.
void AnaliseInconsistencias::verificaCadastroObras() {
    cabecalho(QStringLiteral("VERIFICANDO CADASTRO DE OBRAS"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT C.SITUACAO, SUBSTRING(C.CODLO FROM 3 FOR 2) AS CODUNIDADE, C.UNIDADE AS UNIDADEMEDIDA, "
                       "C.QUANT AS QUANTIDADE, C.ANO AS ANOOBRA, C.SEQUENCIAL AS CODOBRA, "
                       "C.DESCRICAO AS ESPECIFICACAO, C.LAT_INICIAL AS LATITUDE, C.LONG_INICIAL AS LONGITUDE, "
                       "C.LOCALIZACAO AS LOCALIZACAO FROM CADOBRA C "
                       "INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA WHERE T.EMPRESA = ?"),
        {m_ent});
    const QString naoInformado = QStringLiteral("\" não informado");
    percorre(rows, [&](const Row& r) {
        const QString obra =
            QStringLiteral("Obra: ") + seisDigitos(r, "CODOBRA") + QLatin1Char('/') + r.text("ANOOBRA");
        auto vazio = [&](const char* coluna, const QString& campo) {
            if (r.text(coluna).isEmpty()) achado(obra + QStringLiteral(" com o campo \"") + campo + naoInformado);
        };
        auto coordenada = [&](const char* coluna, const QString& campo) {
            const QString valor = r.text(coluna);
            if (valor.isEmpty())
                achado(obra + QStringLiteral(" com o campo \"") + campo + naoInformado);
            else if (!coordenadaValida(valor))
                achado(obra + QStringLiteral(" com o campo \"") + campo +
                       QStringLiteral("\" inválido, efetue a correção de acordo com o Layout do SICOM "
                                      "GGMMSSSS(Campo Numérico - GG: Graus, MM: Minutos, SSSS: Segundos)"));
        };
        vazio("SITUACAO", QStringLiteral("Situação"));
        vazio("CODUNIDADE", QStringLiteral("Unidade Executora"));
        vazio("ESPECIFICACAO", QStringLiteral("Descrição da Obra"));
        vazio("LOCALIZACAO", QStringLiteral("Localização da Obra"));
        coordenada("LATITUDE", QStringLiteral("Latitude Inicial"));
        coordenada("LONGITUDE", QStringLiteral("Longitude Inicial"));
        vazio("UNIDADEMEDIDA", QStringLiteral("Unidade de Medida"));
        vazio("QUANTIDADE", QStringLiteral("Quantidade"));
    });
    encerra(2);
}

// 6. Commitments on a contract of another supplier.
void AnaliseInconsistencias::verificaFornecedorContrato() {
    linha(QStringLiteral("VERIFICANDO CONTRATOS"));
    cabecalho(QStringLiteral("Verificação de Fornecedores..."));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.NEMPG, A.CONTRATO, EXTRACT(YEAR FROM A.DATAE) AS ANO_EMP, C.EMPRESA, "
                       "A.CODIF AS FORN_EMPENHO, D.CODIF AS FORN_CONTRATO FROM DESPES A "
                       "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                       "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                       "INNER JOIN CONTRATOS D ON D.CODIGO = A.CONTRATO "
                       "WHERE A.CODIF <> D.CODIF AND C.EMPRESA = ?"),
        {m_ent});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Empenho: ") + r.text("NEMPG") + QStringLiteral(" - Contrato: ") + r.text("CONTRATO") +
               QStringLiteral(" fornecedor do empenho (") + r.text("FORN_EMPENHO") +
               QStringLiteral(") diferente do fornecedor do contrato (") + r.text("FORN_CONTRATO") +
               QStringLiteral(")."));
    });
    encerra(1);
}

// 7. Contracts whose term starts after it ends.
void AnaliseInconsistencias::verificaVigenciaContratos() {
    cabecalho(QStringLiteral("Verificação da Data de Vigência..."));
    const Rows rows = m_db.query(QStringLiteral("SELECT A.* FROM CONTRATOS A INNER JOIN TABEMPRESA B ON B.EMPRESA = "
                                                "A.EMPRESA WHERE A.VIGENI > A.VIGENF AND B.EMPRESA = ?"),
                                 {m_ent});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Contrato: ") + r.text("CODIGO") +
               QStringLiteral(" com a Data Inicial maior que a Data Final da Vigência."));
    });
    encerra(1);
}

// 8. Contracts committed in the month and published after the exercise.
void AnaliseInconsistencias::verificaPublicacaoContratos() {
    cabecalho(QStringLiteral("Verificação da Data de Publicação..."));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.* FROM CONTRATOS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                       "INNER JOIN DESPES C ON C.CONTRATO = A.CODIGO "
                       "WHERE EXTRACT(YEAR FROM A.DTPUBL) > ? AND B.EMPRESA = ? "
                       "AND EXTRACT(MONTH FROM C.DATAE) = ? AND EXTRACT(YEAR FROM C.DATAE) = ?"),
        {m_ano, m_ent, m_mes, m_ano});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Contrato: ") + r.text("CODIGO") + QStringLiteral(" com a Data de Publicação (") +
               r.text("DTPUBL") + QStringLiteral(") maior que o exercício atual."));
    });
    encerra(1);
}

// 9. Payment orders of the month whose discount takes the whole value of the
// instalments they pay (nothing left to pay).
void AnaliseInconsistencias::verificaValorPagamento() {
    linha(QStringLiteral("VERIFICANDO ORDENS DE PAGAMENTO"));
    cabecalho(QStringLiteral("Valor de pagamento"));
    // The discount belongs to the order: it is counted once, however many
    // instalments the order pays.
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.ORDPG AS ORDPG, CAST(COALESCE(A.DESCO, 0) AS NUMERIC(14,2)) AS DESCONTO, "
                       "CAST(SUM(C.VADEM) AS NUMERIC(14,2)) AS VALORPARCELA FROM ORDPAG A "
                       "INNER JOIN SUBORD B ON B.ORDPG = A.ORDPG "
                       "INNER JOIN DESSUB C ON C.PKEMP = B.PKEMP AND C.NUMSUB = B.NUMSUB "
                       "INNER JOIN DESPES D ON D.PKEMP = C.PKEMP "
                       "INNER JOIN DESDIS E ON E.FICHA = D.FICHA "
                       "INNER JOIN TABEMPRESA F ON F.EMPRESA = E.EMPRESA "
                       "WHERE A.COMP = 'S' AND EXTRACT(MONTH FROM A.DTPAG) = ? "
                       "AND EXTRACT(YEAR FROM A.DTPAG) = ? AND F.EMPRESA = ? "
                       "GROUP BY A.ORDPG, A.DESCO "
                       "HAVING CAST(COALESCE(A.DESCO, 0) AS NUMERIC(14,2)) = CAST(SUM(C.VADEM) AS NUMERIC(14,2))"),
        {m_mes, m_ano, m_ent});
    percorre(rows, [&](const Row& r) {
        achado(QStringLiteral("Ordem de Pagamento: ") + r.text("ORDPG") +
               QStringLiteral(" com o Valor de Pagamento não pode ser igual ao Valor de Desconto."));
    });
    encerra(1);
}

// 10. Payment orders of the month without a history text; one line per
// commitment instalment the order pays.
void AnaliseInconsistencias::verificaHistoricoOrdem() {
    cabecalho(QStringLiteral("Histórico da OP"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.* FROM ORDPAG A INNER JOIN SUBORD B ON B.ORDPG = A.ORDPG "
                       "INNER JOIN DESPES C ON C.PKEMP = B.PKEMP INNER JOIN DESDIS D ON D.FICHA = C.FICHA "
                       "WHERE EXTRACT(MONTH FROM A.DTPAG) = ? AND EXTRACT(YEAR FROM A.DTPAG) = ? "
                       "AND D.EMPRESA = ?"),
        {m_mes, m_ano, m_ent});
    percorre(rows, [&](const Row& r) {
        if (r.text("PRODU").trimmed().isEmpty())
            achado(QStringLiteral("Ordem de Pagamento: ") + r.text("ORDPGSEQ") +
                   QStringLiteral(" com o campo Histórico vazio."));
    });
    encerra(1);
}

// 11. Extra-budget fichas (restos a pagar apart) without the court's type or
// sub-type.
void AnaliseInconsistencias::verificaFichasExtra() {
    cabecalho(QStringLiteral("VERIFICANDO FICHAS EXTRA-ORÇAMENTÁRIA"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT * FROM EXTRA WHERE BALCO NOT LIKE '3211%' AND EMPRESA = ?"), {m_ent});
    percorre(rows, [&](const Row& r) {
        const QString ficha = QStringLiteral("Ficha Extra: ") + r.text("EXTRA");
        if (r.text("TIPO_TCE").trimmed().isEmpty()) achado(ficha + QStringLiteral(" sem informção do Tipo."));
        if (r.text("SUBTIPO_TCE").trimmed().isEmpty()) achado(ficha + QStringLiteral(" sem informção do SubTipo."));
    });
    encerra(1);
}

// 12. Restos a pagar: the former year's unit, functional classification and
// economic category in full.
void AnaliseInconsistencias::verificaRestosPagar() {
    cabecalho(QStringLiteral("VERIFICANDO RESTOS À PAGAR"));
    const Rows rows = m_db.query(QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                                "WHERE B.BALCO LIKE '3211%' AND B.EMPRESA = ?"),
                                 {m_ent});
    percorre(rows, [&](const Row& r) {
        const QString empenho = QStringLiteral("Empenho: ") + r.text("NEMPG") + QLatin1Char('/') + r.text("ANO_RESTO");
        if (r.text("CODLO_ANT").trimmed().size() < 6)
            achado(empenho + QStringLiteral(" com Unidade Executora inválida."));
        if (r.text("CFPRO_ANT").trimmed().size() < 21) achado(empenho + QStringLiteral(" com Funcional inválida."));
        if (r.text("CATEC_ANT").trimmed().size() < 12)
            achado(empenho + QStringLiteral(" com Categoria Econômica inválida."));
    });
    encerra(1);
}

// 13. Bank accounts whose digits are the same: the CTB file writes only the
// digits, so the court would see one account twice.
void AnaliseInconsistencias::verificaContasBancarias() {
    m_contas.clear();
    cabecalho(QStringLiteral("VERIFICAÇÃO CONTAS BANCÁRIAS"));
    const Rows rows = m_db.query(
        QStringLiteral("SELECT A.* FROM DESCON A WHERE A.EMPRESA = ? AND A.BALCO NOT LIKE '3111%'"), {m_ent});
    QHash<QString, size_t> primeira;  // digits -> first account with them
    percorre(rows, [&](const Row& r) {
        const QString conta = r.text("CONTA");
        const QString digitos = Peganumero(conta);
        const auto achada = primeira.constFind(digitos);
        if (achada != primeira.cend()) {
            m_contas[*achada].DUPL = QStringLiteral("S");
            m_contas.push_back({conta, digitos, QStringLiteral("S")});
        } else {
            primeira.insert(digitos, m_contas.size());
            m_contas.push_back({conta, digitos, QStringLiteral("N")});
        }
    });
    if (!m_contas.empty())
        linha(QStringLiteral("As seguintes Contas Bancárias constarão no SICOM como duplicadas, no caso efetue a "
                             "alteração da numeração. "));
    for (const ContaTemp& c : m_contas)
        if (c.DUPL == QLatin1String("S"))
            achado(QStringLiteral("Conta ZUNA: ") + c.CONTANORMAL + QStringLiteral(" --- Conta no SICOM: ") +
                   c.CONTASICOM);
    encerra(1);
}

}  // namespace prestador
