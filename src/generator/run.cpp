#include "generator/run.h"

#include "generator/analysis.h"
#include "generator/court_file_writer.h"
#include "generator/court_table_check.h"
#include "generator/generation_context.h"
#include "generator/generator_parameters.h"
#include "generator/run_record.h"
#include "generator/zip_archive.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace prestador {

namespace {

const QString CR = QStringLiteral("\r");

// Where the user settles the apportionment of payments in the accounting suite.
QString instrucaoRateio() {
    return QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                          "\"6-Efetuar Rateio dos cheques p/ empenhos\"!");
}

// The apportioned payments of an instalment in the month against its
// payments of the month: the sub-query appears three times, each with the
// period's two dates.
QString subconsultaPagamentos() {
    return QStringLiteral("(SELECT SUM(A.VAPAG) FROM DESSUB A WHERE A.PKEMP = B.PKEMP AND A.NUMSUB = B.NUMSUB "
                          "AND A.DTPAG >= ? AND A.DTPAG <= ?)");
}

}  // namespace

// What one run works with: the output, the court-table checks (read again at
// every run) and the writers' context.
struct GeracaoSicom::Execucao {
    Execucao(GeracaoSicom& g)
        : out(g.m_files, g.m_log), check(g.m_pastaTabelas), ctx(g.m_db, out, check, g.m_ui, g.m_pastaTabelas) {}
    CourtFileWriter out;
    CourtTableCheck check;
    GenerationContext ctx;
};

GeracaoSicom::GeracaoSicom(Database& db, Interaction& ui, const QString& pastaDados, const QString& pastaTabelas,
                           QObject* parent)
    : QObject(parent),
      m_db(db),
      m_ui(ui),
      m_pastaDados(pastaDados),
      m_pastaTabelas(pastaTabelas),
      m_clock([] { return QDateTime::currentDateTime(); }) {
    m_analise = [this](const QString& mes, const QString& ent, QStringList& linhas) {
        AnaliseInconsistencias analise(m_db, m_ui);
        const bool encontrou = analise.ANALISAR(mes, ent.toInt());
        linhas = analise.linhas();
        return encontrou;
    };
}

GeracaoSicom::~GeracaoSicom() { salvaLog(); }

void GeracaoSicom::setClock(std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    m_log.setClock(m_clock);
}

QStringList GeracaoSicom::meses() {
    return {QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
            QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
            QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
            QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
}

QStringList GeracaoSicom::entidades() {
    QStringList list;
    for (const Row& r : m_db.query(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")))
        list << QString::number(r.integer("EMPRESA")).rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ") +
                    r.text("NOME");
    return list;
}

QString GeracaoSicom::arquivoLog() const {
    if (m_pastaLog.trimmed().isEmpty()) return QString();
    return QDir(m_pastaLog).filePath(GenerationLog::defaultFileName());
}

void GeracaoSicom::salvaLog() {
    const QString path = arquivoLog();
    if (m_log.isModified() && !path.isEmpty()) m_log.save(path);
}

void GeracaoSicom::message(const QString& text) {
    m_ui.message(Interaction::Icon::Information, QStringLiteral("TCE/MS - SICOM"), text);
}

GeracaoSicom::Fim GeracaoSicom::parar(Motivo motivo) {
    m_motivo = motivo;
    return Fim::Parada;
}

bool GeracaoSicom::verificaConfiguracao() {
    struct Verificacao {
        QString sql;
        QString mensagem;
    };
    const Verificacao verificacoes[] = {
        {QStringLiteral("select a.codaudesp from TabEmpresa a where a.codaudesp is null"),
         QStringLiteral("Existe entidade sem código configurado em Configurações. ") + CR +
             QStringLiteral("Por favor, configure o código de órgão para cada entidade antes de gerar o arquivo.") +
             CR + CR + QStringLiteral("Processo Cancelado!")},
        {QStringLiteral("select A.ficha from recdis a where (A.cod_ms is null or A.COD_MS = '') and a.extra = 'N'"),
         QStringLiteral("Existe Conta de Receita sem referência para as Contas de Receita do TCE ") + CR +
             QStringLiteral("nas Fichas de Receitas.") + CR +
             QStringLiteral("Por favor, acesse o formulário CONFIG. RECEITAS e configure o código de cada ") + CR +
             QStringLiteral("Conta de Receita que ainda esteja em branco.") + CR + CR +
             QStringLiteral("Processo Cancelado!")},
        // Budget units used by the plan's actions, the budget or the fichas.
        {QStringLiteral("select a.codaudesp from TABORGAO a where (a.orgao in (select v.orgao from ppa_acoes v "
                        "where v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from Desorc v "
                        "where v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from Desdis v "
                        "where v.poder = a.poder and v.orgao = a.orgao)) and a.codaudesp is null"),
         QStringLiteral("Existe(m) Unidade(s) sem código do TCE configurado para geração dos arquivos. ") + CR +
             QStringLiteral("Acesse a configuração \"Config. Unidade\" e verifique.") + CR + CR +
             QStringLiteral("Processo Cancelado!")},
    };
    for (const Verificacao& v : verificacoes) {
        if (!m_db.query(v.sql).empty()) {
            message(v.mensagem);
            return false;
        }
    }
    return true;
}

bool GeracaoSicom::verificaRateios(GenerationContext& ctx) {
    const QDate inicio = ctx.inicio();
    const QDate fim = ctx.fim();

    // Paid orders of the month that were never apportioned to commitments.
    const Rows semRateio = m_db.query(
        QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
                       "WHERE RP.ID IS NULL AND ORDPAG.COMP = 'S' AND ORDPAG.DTPAG >= ? AND ORDPAG.DTPAG <= ?"),
        {inicio, fim});
    if (!semRateio.empty() &&
        !dialogoRateio(
            QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") + CR + instrucaoRateio(),
            QStringLiteral("Se o Rateio já foi efetuado. Então verifique um possível problema com a ORDEM DE PAGAMENTO N.") +
                semRateio.first().text("ORDPG") + QLatin1Char('!'),
            Motivo::PagamentoSemRateio))
        return false;

    // Instalments whose apportioned payments of the month differ from their
    // payments of the month.
    const QString p = subconsultaPagamentos();
    const Rows divergentes = m_db.query(
        QStringLiteral("SELECT B.PKEMP, B.NEMPG, B.EMPRESA, B.NUMSUB, B.ORDPGSEQ, SUM(B.VALOR) RATEIO, ") + p +
            QStringLiteral(" AS DESSUB, SUM(B.VALOR) - ") + p +
            QStringLiteral(" AS DIF FROM RATEIO_PAGAMENTO B WHERE B.DTLAN >= ? AND B.DTLAN <= ? "
                           "AND ITEM <> '99999' GROUP BY 1,2,3,4,5 "
                           "HAVING CAST(SUM(B.VALOR) AS NUMERIC(14,2)) <> CAST(") +
            p + QStringLiteral(" AS NUMERIC(14,2))"),
        {inicio, fim, inicio, fim, inicio, fim, inicio, fim});
    if (!divergentes.empty()) {
        const Row& r = divergentes.first();
        return dialogoRateio(
            QStringLiteral("Foram encontrados alguns Empenhos com problemas no rateio de pagamento!") + CR +
                instrucaoRateio() + CR + CR + QStringLiteral("Entidade: ") + r.text("EMPRESA") + CR +
                QStringLiteral("Empenho: ") + r.text("NEMPG") + CR + QStringLiteral("Nº. Parcela: ") +
                r.text("NUMSUB") + CR + QStringLiteral("Nº. Ordem Pagto.: ") + r.text("ORDPGSEQ") + CR + CR +
                QStringLiteral("Obs.: Caso não dê certo, utilize tambem no Contas o Menu \"Relatorios > 1.Boletim "
                               "Caixa > 1.Analisar Inconsistências\" para verificar possiveis diferenças nos "
                               "pagamentos."),
            QStringLiteral("Se o Rateio já foi efetuado, então verifique um possível problema com o Pagamento do "
                           "Empenho citado e suas ordens de Pagamento."),
            Motivo::RateioDivergente);
    }
    return true;
}

bool GeracaoSicom::dialogoRateio(const QString& texto, const QString& jaEfetuado, Motivo motivo) {
    const int botao = m_ui.choose(QStringLiteral("DIARIO TCE"), texto,
                                  {QStringLiteral("&Vou efetuar!"), QStringLiteral("&Já efetuei!")});
    if (botao == -1) return true;  // closed without a button: the run goes on
    if (botao == 1) m_ui.warning(jaEfetuado);
    m_motivo = motivo;
    return false;
}

void GeracaoSicom::geraConjunto(Execucao& run, FileSet set) {
    const std::vector<CourtFileGenerator>& writers =
        set == FileSet::PpaLoa ? ppaLoaGenerators() : balanceteGenerators();
    for (const CourtFileGenerator& g : writers) {
        if (m_Fechar) return;
        m_ui.progress(++m_p1, m_p1Total, 0);
        const int linhas = m_files.size();
        g.write(run.ctx);
        m_sql = run.ctx.sqlMemo;
        m_Erro = run.out.Erro();
        if (m_files.size() > linhas) emit arquivoFechado(m_files.size() - 1);
    }
}

GeracaoSicom::Fim GeracaoSicom::Confirmar(const PedidoGeracao& pedido) {
    m_motivo = Motivo::Nenhum;
    m_sql.clear();

    if (!verificaConfiguracao()) return parar(Motivo::Configuracao);

    ParametrosGerador parametros;
    parametros.caminho = pedido.caminho;
    parametros.cbMes = pedido.cbMes;
    parametros.cbTipoBal = pedido.cbTipoBal;
    parametros.tipoArquivo = ParametrosGerador::tipoArquivoDe(pedido.ppaLoa, pedido.balancete);
    if (!parametros.gravar(m_pastaDados))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.")
                                     .arg(QDir::toNativeSeparators(QDir(m_pastaDados).filePath(
                                         ParametrosGerador::nomeArquivo())))
                                     .toStdString());
    m_Posicao = parametros.tipoArquivo;

    m_Fechar = false;
    m_LOGNOMEEMP = pedido.textoEntidade;
    m_TIPOGERACAO = RunRecord::tipoGeracaoDe(pedido.ppaLoa, pedido.balancete);
    m_zips.clear();
    // The log of the previous run stays in its folder; this run's log goes to its own.
    salvaLog();
    m_log.clear();
    m_pastaLog = pedido.caminho;

    if (pedido.caminho.trimmed().isEmpty()) {
        m_ui.warning(QStringLiteral("Informe o caminho onde os arquivos seräo gerados!"));
        return parar(Motivo::Pasta);
    }
    const Rows cliente = m_db.query(QStringLiteral("SELECT MEXER, COD_MUNIC FROM CADCLI"));
    if (pedido.balancete && pedido.textoEntidade.isEmpty()) {
        m_ui.warning(QStringLiteral("Informe a Entidade para a geração dos Arquivos!"));
        return parar(Motivo::Entidade);
    }

    m_Exerc = cliente.empty() ? QString() : cliente.first().text("MEXER").trimmed();
    m_CodMunic = cliente.empty() ? QString() : cliente.first().text("COD_MUNIC").trimmed();
    m_Mes = pedido.textoMes.left(2);
    if (!pedido.textoEntidade.isEmpty()) m_ENT = QString::number(pedido.textoEntidade.left(4).trimmed().toInt());
    m_files.clear();
    m_p1 = 0;
    m_p1Total = (pedido.ppaLoa ? 9 : 0) + (pedido.balancete ? 18 : 0);
    m_ui.progress(0, 1, 1);

    if (pedido.balancete) {
        QStringList linhas;
        if (m_analise && m_analise(m_Mes, m_ENT, linhas)) {
            emit analiseComInconsistencias(linhas);
            return parar(Motivo::Analise);
        }
    }
    m_ui.progress(0, m_p1Total, 0);

    m_Erro = 0;
    Execucao run(*this);
    run.out.setClock(m_clock);
    run.out.setOutputFolder(pedido.caminho);
    run.out.setZipping(pedido.zipar);
    run.ctx.exerc = m_Exerc;
    run.ctx.codMunic = m_CodMunic;
    run.ctx.mes = m_Mes;
    run.ctx.ent = m_ENT;

    // The archive of each set and the text files it holds.
    struct Pacote {
        QString arquivo;
        QStringList textos;
    };
    std::vector<Pacote> pacotes;
    const auto gera = [&](FileSet set, const QString& nomeZip) {
        const qsizetype antes = run.out.nomesArquivos().size();
        geraConjunto(run, set);
        if (m_Fechar || !pedido.zipar) return;
        const QStringList textos = run.out.nomesArquivos().mid(antes);
        if (textos.isEmpty()) return;  // nothing of this set was written
        const QString pasta = run.out.setFolder(set);
        emit compactando(pasta);
        const QString zip = ArquivoZip::Zipar(pasta, nomeZip, m_ui);
        if (!zip.isEmpty()) m_zips << zip;
        pacotes.push_back({zip, textos});
    };

    if (pedido.ppaLoa) {
        run.out.criarPasta(FileSet::PpaLoa);
        gera(FileSet::PpaLoa, QStringLiteral("PPA_LOA"));
        if (m_Fechar) return Fim::Interrompida;
    }
    if (pedido.balancete) {
        run.out.criarPasta(FileSet::Balancete);
        if (!verificaRateios(run.ctx)) return Fim::Parada;
        gera(FileSet::Balancete, QStringLiteral("BALANCETE_") + m_Mes);
        if (m_Fechar) return Fim::Interrompida;
    }

    m_Erro = run.out.Erro();
    if (m_Erro == 0)
        message(QStringLiteral("Arquivos Gerados com Sucesso!!!"));
    else
        message(QStringLiteral("Existem ") + QString::number(m_Erro) + QStringLiteral(" arquivos gerados com Erro!!!"));

    // The text files of a set go away only when its archive was written.
    bool faltouZip = false;
    for (const Pacote& p : pacotes) {
        if (!p.arquivo.isEmpty() && QFile::exists(p.arquivo)) {
            for (const QString& texto : p.textos) QFile::remove(texto);
        } else {
            faltouZip = true;
        }
    }
    if (faltouZip)
        message(QStringLiteral("Não foi possível zipar os arquivos!!") + CR +
                QStringLiteral("Os mesmos deverão ser zipados manualmente"));

    RunRecord registro;
    registro.exercicio = m_Exerc;
    registro.mes = m_Mes;
    registro.empresa = m_ENT;
    registro.nomeEmpresa = m_LOGNOMEEMP;
    registro.tipoGeracao = m_TIPOGERACAO;
    registro.momento = m_clock();
    registro.LOG_GERACAO_SICOM(m_db);
    return Fim::Concluida;
}

}  // namespace prestador
