#include "common/ini_file.h"
#include "generator/municipio_teste.h"
#include "generator/generator_parameters.h"
#include "generator/run.h"
#include "generator/court_file_writer.h"
#include "support/generation_fixture.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>

using namespace prestador;
using namespace prestador::test;

namespace {

// Records the caption and buttons of every choice besides the script's answers,
// and lets a test act while a file is being written.
class Usuario : public ScriptedInteraction {
public:
    QStringList captions;
    std::vector<QStringList> botoes;
    std::function<void(int part, int parts, int channel)> aoProgredir;

    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        captions << caption;
        botoes.push_back(buttons);
        return ScriptedInteraction::choose(caption, text, buttons);
    }
    void progress(int part, int parts, int channel) override {
        ScriptedInteraction::progress(part, parts, channel);
        if (channel == 0) progressoDosArquivos.emplace_back(part, parts);
        if (aoProgredir) aoProgredir(part, parts, channel);
    }
    // The progress of the files of the run (the first bar).
    std::vector<std::pair<int, int>> progressoDosArquivos;
};

// A municipality ready for the monthly files, its data folder, its output
// folder and a run on them; the analysis finds nothing unless told otherwise.
struct Geracao {
    Geracao()
        : db("geracao"),
          dados(freshDir("geracao-dados")),
          saida(freshDir("geracao-saida") + "/"),
          run(db.db(), ui, dados, fixture("tabdef")) {
        db.db().executeScript(municipioTeste());
        run.setClock([] { return QDateTime(QDate(2016, 4, 5), QTime(14, 30, 0)); });
        run.setAnalise([this](const QString& mes, const QString& ent, QStringList&) {
            analisado << mes + "/" + ent;
            return false;
        });
    }

    // Both sets of March for the prefeitura, zipped.
    PedidoGeracao pedido() const {
        PedidoGeracao p;
        p.caminho = saida;
        p.ppaLoa = true;
        p.balancete = true;
        p.cbMes = 2;
        p.textoMes = "03 - MARÇO";
        p.cbTipoBal = 0;
        p.textoEntidade = "0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL";
        p.zipar = true;
        return p;
    }

    int registrosDeGeracao() {
        return static_cast<int>(db.db().query("SELECT COUNT(*) AS N FROM LOG_PRESTACAO_CONTAS").first().integer("N"));
    }
    QStringList arquivos(const QString& sub) const {
        return QDir(saida + sub).entryList(QDir::Files, QDir::Name);
    }
    static QStringList arquivosDoMes() { return arquivosDoBalancete("2016", "03"); }
    static QStringList arquivosDoPlano() { return arquivosDoPpaLoa("2016"); }

    TempDatabase db;
    QString dados;
    QString saida;
    Usuario ui;
    GeracaoSicom run;
    QStringList analisado;
};

const QString CR = "\r";

}  // namespace

TEST(GeracaoSicom, ConfigurationGapsStopBeforeAnything) {
    const struct {
        const char* sql;
        QString mensagem;
    } casos[] = {
        {"UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2",
         "Existe entidade sem código configurado em Configurações. " + CR +
             "Por favor, configure o código de órgão para cada entidade antes de gerar o arquivo." + CR + CR +
             "Processo Cancelado!"},
        {"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_MS, EXTRA) VALUES (10, 1, '1112.04.00.00', '', 'N')",
         "Existe Conta de Receita sem referência para as Contas de Receita do TCE " + CR + "nas Fichas de Receitas." +
             CR + "Por favor, acesse o formulário CONFIG. RECEITAS e configure o código de cada " + CR +
             "Conta de Receita que ainda esteja em branco." + CR + CR + "Processo Cancelado!"},
        {"INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '05', 'SAÚDE');"
         "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO) VALUES (20, 1, '02', '05')",
         "Existe(m) Unidade(s) sem código do TCE configurado para geração dos arquivos. " + CR +
             "Acesse a configuração \"Config. Unidade\" e verifique." + CR + CR + "Processo Cancelado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        Geracao g;
        g.db.db().executeScript(QString::fromUtf8(c.sql) + ";");
        EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Parada);
        EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::Configuracao);
        ASSERT_EQ(g.ui.messages.size(), 1u);
        EXPECT_EQ(g.ui.messages[0].text, c.mensagem);
        EXPECT_EQ(g.ui.messages[0].caption, QString("TCE/MS - SICOM"));
        // Nothing changed: no parameters saved, no folder, no analysis, no record.
        EXPECT_FALSE(QFile::exists(g.dados + "/TCEMSPARAM.INI"));
        EXPECT_FALSE(QDir(g.saida + "Balancete").exists());
        EXPECT_TRUE(g.analisado.isEmpty());
        EXPECT_EQ(g.registrosDeGeracao(), 0);
    }

    // What the checks leave alone: extra-budget revenue fichas and units the
    // budget does not use.
    Geracao g;
    g.db.db().executeScript(
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (11, 1, '1112.04.00.00', 'S');"
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '09', 'SEM USO');");
    EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Concluida);
}

TEST(GeracaoSicom, FolderAndEntityAreRequired) {
    Geracao g;
    PedidoGeracao p = g.pedido();
    p.caminho = "  ";
    EXPECT_EQ(g.run.Confirmar(p), GeracaoSicom::Fim::Parada);
    EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::Pasta);
    ASSERT_EQ(g.ui.messages.size(), 1u);
    EXPECT_EQ(g.ui.messages[0].icon, Interaction::Icon::Warning);
    EXPECT_EQ(g.ui.messages[0].caption, QString("Atenção"));
    EXPECT_EQ(g.ui.messages[0].text, QString("Informe o caminho onde os arquivos seräo gerados!"));
    // The parameters were saved before the folder was looked at.
    EXPECT_EQ(IniFile::read(g.dados + "/TCEMSPARAM.INI", "TCEMS", "TIPOARQUIVO"), QString("0"));

    p = g.pedido();
    p.textoEntidade.clear();
    p.cbTipoBal = -1;
    EXPECT_EQ(g.run.Confirmar(p), GeracaoSicom::Fim::Parada);
    EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::Entidade);
    EXPECT_EQ(g.ui.messages.back().text, QString("Informe a Entidade para a geração dos Arquivos!"));
    EXPECT_TRUE(g.analisado.isEmpty());
    EXPECT_EQ(g.registrosDeGeracao(), 0);
}

TEST(GeracaoSicom, AnalysisFindingsStopBeforeEitherSet) {
    Geracao g;
    QStringList mostrado;
    QObject::connect(&g.run, &GeracaoSicom::analiseComInconsistencias,
                     [&](const QStringList& linhas) { mostrado = linhas; });
    g.run.setAnalise([&](const QString& mes, const QString& ent, QStringList& linhas) {
        g.analisado << mes + "/" + ent;
        linhas = {"EFETUANDO ANALISE INICIAL", "", "Empenho: 000033/OR com o campo \"Obra\" não informado"};
        return true;
    });
    EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Parada);
    EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::Analise);
    EXPECT_EQ(g.analisado, QStringList{"03/1"});
    EXPECT_EQ(mostrado.last(), QString("Empenho: 000033/OR com o campo \"Obra\" não informado"));
    EXPECT_FALSE(QDir(g.saida + "PPA_LOA").exists());
    EXPECT_FALSE(QDir(g.saida + "Balancete").exists());
    EXPECT_EQ(g.run.arquivos().size(), 0);
    EXPECT_EQ(g.registrosDeGeracao(), 0);
}

TEST(GeracaoSicom, FullRunPacksTheSetAndRecordsIt) {
    Geracao g;
    QDir().mkpath(g.saida + "Balancete");
    QFile outro(g.saida + "Balancete/LEIAME.TXT");
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("outro arquivo da pasta");
    outro.close();
    QList<int> fechados;
    QObject::connect(&g.run, &GeracaoSicom::arquivoFechado, [&](int linha) { fechados << linha; });

    EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Concluida);
    EXPECT_EQ(g.analisado, QStringList{"03/1"});
    EXPECT_EQ(g.ui.texts(), QStringList{"Arquivos Gerados com Sucesso!!!"});
    EXPECT_TRUE(g.ui.questions.isEmpty());

    // The files of both sets, the PPA/LOA set first, listed as they were closed.
    const int ppa = static_cast<int>(Geracao::arquivosDoPlano().size());
    ASSERT_EQ(g.run.arquivos().size(), ppa + Geracao::arquivosDoMes().size());
    EXPECT_EQ(fechados.mid(0, 2), (QList<int>{0, 1}));
    EXPECT_EQ(g.run.arquivos().row(0).arquivo, QString("IDE.TXT"));
    EXPECT_EQ(g.run.arquivos().row(0).tipoArquivo, QString("PPA/LOA"));
    EXPECT_EQ(g.run.arquivos().row(1).arquivo, QString("ORGAO.TXT"));
    EXPECT_EQ(g.run.arquivos().row(1).linhas, QString("3"));
    EXPECT_EQ(g.run.arquivos().row(ppa).arquivo, QString("IDE.TXT"));
    EXPECT_EQ(g.run.arquivos().row(ppa).tipoArquivo, QString("BALANCETE"));
    EXPECT_EQ(g.run.arquivos().row(ppa).data, QString("05/04/2016"));
    EXPECT_EQ(g.run.arquivos().row(ppa + 1).arquivo, QString("ORGAO.TXT"));
    EXPECT_EQ(g.run.arquivos().row(ppa + 1).linhas, QString("2"));
    EXPECT_EQ(g.run.Erro(), 0);
    EXPECT_TRUE(g.run.log().isEmpty());

    // Each set has its archive. The month's archive holds the month's files and
    // the folder's other text file; the month's text files went away, the
    // other one stays.
    EXPECT_EQ(g.run.arquivosZip(), (QStringList{QDir(g.saida + "PPA_LOA").absoluteFilePath("PPA_LOA.zip"),
                                                QDir(g.saida + "Balancete").absoluteFilePath("BALANCETE_03.zip")}));
    EXPECT_EQ(g.arquivos("Balancete"), (QStringList{"BALANCETE_03.zip", "LEIAME.TXT"}));
    EXPECT_EQ(g.arquivos("PPA_LOA"), QStringList{"PPA_LOA.zip"});
    // The month's archive holds every file of the court's balance set.
    QStringList conjunto{"IDE.TXT",     "ORGAO.TXT",   "REC0316.TXT", "ARC0316.TXT", "DSP0316.TXT", "AOC0316.TXT",
                         "COB0316.TXT", "EMP0316.TXT", "ANL0316.TXT", "LQD0316.TXT", "ALQ0316.TXT", "EXT0316.TXT",
                         "OPS0316.TXT", "AOP0316.TXT", "RSP0316.TXT", "CON0316.TXT", "NTF0316.TXT", "CTB0316.TXT",
                         "LEIAME.TXT"};
    conjunto.sort();
    EXPECT_EQ(nomesNoZip(g.saida + "Balancete/BALANCETE_03.zip"), conjunto);

    // Progress: the files of both sets, 9 + 18.
    EXPECT_EQ(g.ui.progressoDosArquivos.back(), std::make_pair(27, 27));

    // Run state and record.
    EXPECT_EQ(g.run.Exerc(), QString("2016"));
    EXPECT_EQ(g.run.CodMunic(), QString("9999"));
    EXPECT_EQ(g.run.Mes(), QString("03"));
    EXPECT_EQ(g.run.ENT(), QString("1"));
    EXPECT_EQ(g.run.TIPOGERACAO(), QString(" Arquivos Gerados: PPA/LOA; BALANCETE;"));
    const Rows r = g.db.db().query("SELECT * FROM LOG_PRESTACAO_CONTAS");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].text("MODULO"), QString("SICOM"));
    EXPECT_EQ(r[0].integer("EXERCICIO"), 2016);
    EXPECT_EQ(r[0].text("ESTADO"), QString("MS"));
    EXPECT_EQ(r[0].text("EMPRESA"), QString("1"));
    EXPECT_EQ(r[0].text("MES_REF"), QString("03"));
    EXPECT_EQ(r[0].date("DATA"), QDate(2016, 4, 5));
    EXPECT_EQ(r[0].text("OBS"),
              QString("TIPOBAL: 0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL; Arquivos Gerados: PPA/LOA; BALANCETE;"));

    // The window's choices are kept for the next opening.
    const ParametrosGerador lidos = ParametrosGerador::ler(g.dados);
    EXPECT_EQ(lidos.caminho, g.saida);
    EXPECT_EQ(lidos.cbMes, 2);
    EXPECT_EQ(lidos.cbTipoBal, 0);
    EXPECT_EQ(lidos.tipoArquivo, 0);
}

TEST(GeracaoSicom, FilesWithErrorsAreCountedAndTheLogIsKept) {
    QString arquivoLog;
    {
        Geracao g;
        g.db.db().execute("UPDATE TABEMPRESA SET CPF_AUTORID = NULL, END_AUTORID = NULL WHERE EMPRESA = 1");
        PedidoGeracao p = g.pedido();
        p.ppaLoa = false;
        p.zipar = false;
        EXPECT_EQ(g.run.Confirmar(p), GeracaoSicom::Fim::Concluida);
        EXPECT_EQ(g.run.Erro(), 1);
        EXPECT_EQ(g.ui.texts(), QStringList{"Existem 1 arquivos gerados com Erro!!!"});
        EXPECT_EQ(g.run.log().size(), 2);
        EXPECT_EQ(g.run.arquivos().row(1).status, QString("COM ERROS!"));
        // Without zipping the text files stay.
        EXPECT_EQ(g.arquivos("Balancete"), Geracao::arquivosDoMes());
        EXPECT_FALSE(QDir(g.saida + "PPA_LOA").exists());
        EXPECT_EQ(g.registrosDeGeracao(), 1);
        arquivoLog = g.run.arquivoLog();
        EXPECT_EQ(arquivoLog, QDir(g.saida).filePath("LOG_ERROS.XML"));
    }
    // The log is saved when the run goes away (the window is closed).
    QFile log(arquivoLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(xml.contains("O número do CPF do gestor JOSÉ DA CONCEIÇÃO não pode ser vazio")) << xml.toStdString();
}

TEST(GeracaoSicom, PaymentsWithoutApportionment) {
    const QString texto = "Foram encontrados alguns pagamentos sem especificação do empenho!" + CR +
                          "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                          "\"6-Efetuar Rateio dos cheques p/ empenhos\"!";
    const struct {
        int botao;
        GeracaoSicom::Fim fim;
        QStringList mensagens;
    } casos[] = {
        {0, GeracaoSicom::Fim::Parada, {}},
        {1, GeracaoSicom::Fim::Parada,
         {"Se o Rateio já foi efetuado. Então verifique um possível problema com a ORDEM DE PAGAMENTO N.501!"}},
        {-1, GeracaoSicom::Fim::Concluida, {"Arquivos Gerados com Sucesso!!!"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        Geracao g;
        g.db.db().executeScript(
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (501, 1, 1, '2016-03-31', 'S', 10);"
            // Outside the month, or not paid: not asked about.
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (502, 2, 1, '2016-04-01', 'S', 10);"
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (503, 3, 1, '2016-03-10', 'N', 10);");
        g.ui.choices = {c.botao};
        EXPECT_EQ(g.run.Confirmar(g.pedido()), c.fim);
        EXPECT_EQ(g.ui.questions, QStringList{texto});
        EXPECT_EQ(g.ui.captions, QStringList{"DIARIO TCE"});
        EXPECT_EQ(g.ui.botoes.at(0), (QStringList{"&Vou efetuar!", "&Já efetuei!"}));
        EXPECT_EQ(g.ui.texts(), c.mensagens);
        if (!c.mensagens.isEmpty() && c.botao == 1) EXPECT_EQ(g.ui.messages[0].icon, Interaction::Icon::Warning);
        if (c.fim == GeracaoSicom::Fim::Parada) {
            EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::PagamentoSemRateio);
            // The PPA/LOA set is done by then: its files and its archive stay (the
            // text files go only at the end of a run). No BALANCETE file, no
            // summary, no record.
            QStringList ppaLoa = Geracao::arquivosDoPlano() << "PPA_LOA.zip";
            ppaLoa.sort();
            EXPECT_EQ(g.arquivos("PPA_LOA"), ppaLoa);
            EXPECT_TRUE(g.arquivos("Balancete").isEmpty());
            EXPECT_EQ(g.registrosDeGeracao(), 0);
        } else {
            EXPECT_EQ(g.arquivos("Balancete"), QStringList{"BALANCETE_03.zip"});
            EXPECT_EQ(g.registrosDeGeracao(), 1);
        }
    }
}

TEST(GeracaoSicom, ApportionmentThatDiffersFromThePayments) {
    const auto prepara = [](Geracao& g, const char* pago, const char* dataPagamento) {
        g.db.db().executeScript(QString::fromLatin1(
            "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (501, 7, 1, '2016-03-10', 'S', 100);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR, ITEM) "
            "VALUES (1, 501, 7, 1, 10, 33, 1, '1', '2016-03-10', 60, '1');"
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR, ITEM) "
            "VALUES (2, 501, 7, 1, 10, 33, 1, '1', '2016-03-10', 40, '2');"
            // The discount line of a payment is not an apportionment.
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, EMPRESA, PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR, ITEM) "
            "VALUES (3, 501, 7, 1, 10, 33, 1, '1', '2016-03-10', 5, '99999');"
            "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, TPEM, DATAE, VADEM) VALUES (10, 10, 33, 'OR', '2016-02-10', 100);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM, VAPAG, DTPAG) VALUES (10, 1, 100, %1, '%2');")
                                    .arg(QLatin1String(pago), QLatin1String(dataPagamento)));
    };
    {
        Geracao g;
        prepara(g, "100", "2016-03-10");
        EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Concluida);
        EXPECT_TRUE(g.ui.questions.isEmpty());
    }
    const QString texto =
        "Foram encontrados alguns Empenhos com problemas no rateio de pagamento!" + CR +
        "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
        "\"6-Efetuar Rateio dos cheques p/ empenhos\"!" + CR + CR + "Entidade: 1" + CR + "Empenho: 33" + CR +
        "Nº. Parcela: 1" + CR + "Nº. Ordem Pagto.: 7" + CR + CR +
        "Obs.: Caso não dê certo, utilize tambem no Contas o Menu \"Relatorios > 1.Boletim Caixa > 1.Analisar "
        "Inconsistências\" para verificar possiveis diferenças nos pagamentos.";
    for (int botao : {0, 1, -1}) {
        SCOPED_TRACE(botao);
        Geracao g;
        prepara(g, "90", "2016-03-10");
        g.ui.choices = {botao};
        const GeracaoSicom::Fim fim = g.run.Confirmar(g.pedido());
        EXPECT_EQ(g.ui.questions, QStringList{texto});
        EXPECT_EQ(g.ui.captions, QStringList{"DIARIO TCE"});
        if (botao == -1) {
            EXPECT_EQ(fim, GeracaoSicom::Fim::Concluida);
        } else {
            EXPECT_EQ(fim, GeracaoSicom::Fim::Parada);
            EXPECT_EQ(g.run.motivo(), GeracaoSicom::Motivo::RateioDivergente);
            EXPECT_TRUE(g.arquivos("Balancete").isEmpty());
        }
        if (botao == 1)
            EXPECT_EQ(g.ui.texts(), QStringList{"Se o Rateio já foi efetuado, então verifique um possível problema com o "
                                                "Pagamento do Empenho citado e suas ordens de Pagamento."});
    }
}

TEST(GeracaoSicom, OnlyPpaLoaSkipsTheMonthlyChecks) {
    Geracao g;
    g.db.db().execute("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (501, 1, 1, '2016-05-31', 'S', 10)");
    // A first run for the câmara, then PPA/LOA alone with the boxes showing May and no entity.
    PedidoGeracao p = g.pedido();
    p.ppaLoa = false;
    p.cbTipoBal = 1;
    p.textoEntidade = "0002 - CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL";
    EXPECT_EQ(g.run.Confirmar(p), GeracaoSicom::Fim::Concluida);

    p = g.pedido();
    p.balancete = false;
    p.cbMes = 4;
    p.textoMes = "05 - MAIO";
    p.cbTipoBal = -1;
    p.textoEntidade.clear();
    g.analisado.clear();
    EXPECT_EQ(g.run.Confirmar(p), GeracaoSicom::Fim::Concluida);
    EXPECT_TRUE(g.analisado.isEmpty());
    EXPECT_TRUE(g.ui.questions.isEmpty());
    EXPECT_EQ(g.run.arquivos().size(), Geracao::arquivosDoPlano().size());
    EXPECT_EQ(g.arquivos("PPA_LOA"), QStringList{"PPA_LOA.zip"});
    // The run's bar reached its ninth file of nine.
    EXPECT_EQ(g.ui.progressoDosArquivos.back(), std::make_pair(9, 9));
    // The record takes the month shown and the entity last chosen.
    const Rows r = g.db.db().query("SELECT EMPRESA, MES_REF, OBS FROM LOG_PRESTACAO_CONTAS ORDER BY ID");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].text("EMPRESA"), QString("2"));
    EXPECT_EQ(r[1].text("MES_REF"), QString("05"));
    EXPECT_EQ(r[1].text("OBS"), QString("TIPOBAL: ; Arquivos Gerados: PPA/LOA;"));
}

TEST(GeracaoSicom, StopFlagEndsTheRunAfterTheFileBeingWritten) {
    Geracao g;
    g.ui.aoProgredir = [&](int part, int, int channel) {
        // The first file's progress (IDE).
        if (channel == 1 && part > 0 && g.run.arquivos().size() <= 1 && !g.run.Fechar()) g.run.pararGeracao();
    };
    EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Interrompida);
    ASSERT_EQ(g.run.arquivos().size(), 1);
    EXPECT_EQ(g.run.arquivos().row(0).state, FileState::Sucesso);
    // The file written (the first of the PPA/LOA set) stays as text: nothing is
    // packed, no other set, no summary, no record.
    EXPECT_EQ(g.arquivos("PPA_LOA"), QStringList{"IDE.TXT"});
    EXPECT_FALSE(QDir(g.saida + "Balancete").exists());
    EXPECT_TRUE(g.ui.messages.empty());
    EXPECT_EQ(g.registrosDeGeracao(), 0);

    // The next run starts with the flag down.
    g.ui.aoProgredir = nullptr;
    EXPECT_EQ(g.run.Confirmar(g.pedido()), GeracaoSicom::Fim::Concluida);
    EXPECT_FALSE(g.run.Fechar());
}

TEST(GeracaoSicom, AnErrorEndsTheRun) {
    Geracao g;
    PedidoGeracao p = g.pedido();
    p.caminho = g.saida + "nao-existe/dentro/";
    EXPECT_THROW(g.run.Confirmar(p), OutputFileError);
    EXPECT_EQ(g.registrosDeGeracao(), 0);
}

TEST(GeracaoSicom, EntityBoxAndMonths) {
    Geracao g;
    EXPECT_EQ(g.run.entidades(), (QStringList{"0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL",
                                              "0002 - CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL"}));
    EXPECT_EQ(GeracaoSicom::meses().size(), 12);
    EXPECT_EQ(GeracaoSicom::meses().at(2), QString("03 - MARÇO"));
}
