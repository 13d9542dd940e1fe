#include "cli/cli.h"
#include "cli/cli_support.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "errors/app_exception.h"
#include "generator/run.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace prestador::cli {

namespace {

// The run's user on the console: notices go to the standard output, warnings
// and errors to the error output, in full. Questions get the answer that stops
// the run: No, and the first button of the payment dialog unless the
// apportionment is to be ignored (the dialog closed without a button).
class ConsoleGeracao : public Interaction {
public:
    explicit ConsoleGeracao(bool ignorarRateio) : m_ignorarRateio(ignorarRateio) {}

    void message(Icon icon, const QString& caption, const QString& text) override {
        if (icon == Icon::Information) {
            QTextStream(stdout) << consoleText(text) << "\n";
        } else {
            QTextStream(stderr) << caption << ": " << consoleText(text) << "\n";
        }
    }
    bool ask(const QString& caption, const QString& text, Answer) override {
        QTextStream(stdout) << caption << ": " << consoleText(text) << "\n  -> Não\n";
        return false;
    }
    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        QTextStream out(stdout);
        out << caption << ": " << consoleText(text) << "\n";
        if (m_ignorarRateio || buttons.isEmpty()) {
            out << "  -> caixa fechada sem resposta (--ignorar-rateio)\n";
            return -1;
        }
        out << "  -> " << QString(buttons.first()).remove(QLatin1Char('&')) << "\n";
        return 0;
    }
    void progress(int, int, int) override {}

private:
    bool m_ignorarRateio;
};

QString estado(const FileListRow& row) {
    switch (row.state) {
    case FileState::ComErros: return QStringLiteral("COM ERROS!");
    case FileState::SemRegistros: return row.status.isEmpty() ? QStringLiteral("sem registros")
                                                              : row.status + QStringLiteral(" (sem registros)");
    case FileState::Preenchendo: return QStringLiteral("incompleto");
    case FileState::Sucesso: break;
    }
    return QStringLiteral("correto");
}

}  // namespace

int gerarCommand(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Gera os arquivos texto do SICOM como o Gerador TXT. Termina com 0 quando todos os arquivos estão "
        "corretos, 1 quando há arquivos com erros, 2 quando a geração parou antes de gerar (configuração, pasta, "
        "entidade, análise de inconsistências ou rateio de pagamentos), 3 em caso de erro e 64 para opções "
        "inválidas."));
    p.addHelpOption();
    addIniOption(p);
    p.addOption({QStringLiteral("ppaloa"), QStringLiteral("Gera os arquivos do PPA/LOA.")});
    p.addOption({QStringLiteral("balancete"), QStringLiteral("Gera os arquivos do BALANCETE do mês.")});
    p.addOption({QStringLiteral("mes"), QStringLiteral("Mês de referência (01 a 12)."), QStringLiteral("MM")});
    p.addOption({QStringLiteral("entidade"), QStringLiteral("Código da entidade."), QStringLiteral("N")});
    p.addOption({QStringLiteral("saida"), QStringLiteral("Pasta onde os arquivos serão gerados."), QStringLiteral("DIR")});
    p.addOption({QStringLiteral("sem-zip"), QStringLiteral("Não compacta os arquivos gerados.")});
    p.addOption({QStringLiteral("ignorar-rateio"),
                 QStringLiteral("Segue a geração apesar dos problemas de rateio de pagamentos.")});
    if (const auto status = parseArguments(p, args)) return *status;
    QTextStream err(stderr);
    QTextStream out(stdout);
    const bool ppaLoa = p.isSet(QStringLiteral("ppaloa"));
    const bool balancete = p.isSet(QStringLiteral("balancete"));
    if (!ppaLoa && !balancete) {
        err << "Informe os arquivos a gerar: --ppaloa e/ou --balancete\n";
        return BadArguments;
    }
    int mes = 0;
    int entidade = 0;
    if (!readMonthAndEntity(p, mes, entidade)) return BadArguments;
    if (!p.isSet(QStringLiteral("saida"))) {
        err << "Informe a pasta dos arquivos: --saida DIR\n";
        return BadArguments;
    }
    if (!useIniOption(p, true)) return BadArguments;

    // The output folder as the window's folder box holds it: with its separator.
    QString saida = p.value(QStringLiteral("saida"));
    if (!saida.trimmed().isEmpty()) {
        if (!QDir().mkpath(saida)) {
            err << "Não foi possível criar a pasta " << saida << "\n";
            return Failed;
        }
        saida = QDir(saida).absolutePath() + QLatin1Char('/');
    }

    ConsoleGeracao ui(p.isSet(QStringLiteral("ignorar-rateio")));
    verificaAppException();
    int status = Failed;
    try {
        const DatabaseSession session(ui);
        if (session.ok()) {
            GeracaoSicom geracao(DM().Conexao(), ui, CaminhoDB(QStringLiteral("D")), CaminhoDB(QStringLiteral("TD")));

            PedidoGeracao pedido;
            pedido.caminho = saida;
            pedido.ppaLoa = ppaLoa;
            pedido.balancete = balancete;
            pedido.cbMes = mes - 1;
            pedido.textoMes = GeracaoSicom::meses().at(mes - 1);
            pedido.zipar = !p.isSet(QStringLiteral("sem-zip"));
            const QStringList entidades = geracao.entidades();
            for (int i = 0; i < entidades.size(); ++i) {
                if (entidades[i].left(4).toInt() == entidade) {
                    pedido.cbTipoBal = i;
                    pedido.textoEntidade = entidades[i];
                }
            }
            if (pedido.textoEntidade.isEmpty()) err << "Entidade " << entidade << " não cadastrada.\n";

            // Each file as it is closed, with what the log holds for it.
            int logMostrado = 0;
            QObject::connect(&geracao, &GeracaoSicom::arquivoFechado, [&](int linha) {
                const FileListRow& row = geracao.arquivos().row(linha);
                out << row.arquivo.leftJustified(16) << row.tipoArquivo.leftJustified(11) << row.linhas.rightJustified(7)
                    << " linhas " << row.tamanho.rightJustified(8) << "  " << estado(row) << "\n";
                const GenerationLog& log = geracao.log();
                for (; logMostrado < log.size(); ++logMostrado) {
                    const LogEntry& e = log.entry(logMostrado);
                    out << "    registro " << e.registro << " - " << e.arquivo << ": " << e.descricao;
                    if (!e.resolver.trimmed().isEmpty()) out << " (Como resolver: " << e.resolver.trimmed() << ")";
                    out << "\n";
                }
                out.flush();
            });
            QObject::connect(&geracao, &GeracaoSicom::analiseComInconsistencias, [&](const QStringList& linhasAnalise) {
                for (const QString& l : linhasAnalise) out << l << "\n";
                out.flush();
            });

            const GeracaoSicom::Fim fim = geracao.Confirmar(pedido);
            out.flush();
            switch (fim) {
            case GeracaoSicom::Fim::Concluida:
                status = geracao.Erro() > 0 ? FilesWithErrors : Ok;
                break;
            case GeracaoSicom::Fim::Parada:
            case GeracaoSicom::Fim::Interrompida:
                status = Stopped;
                break;
            }
            if (geracao.arquivos().size() > 0) {
                out << "\nArquivos gerados em " << QDir::toNativeSeparators(saida) << "\n";
                for (const QString& zip : geracao.arquivosZip()) out << "  " << QDir::toNativeSeparators(zip) << "\n";
            }
            if (!geracao.arquivoLog().isEmpty() && geracao.log().size() > 0)
                out << "Log de erros: " << QDir::toNativeSeparators(geracao.arquivoLog()) << "\n";
        }
    } catch (...) {
        out.flush();
        TfrmAppException::instance()->AppException(std::current_exception());
        status = Failed;
    }
    out.flush();
    return status;
}

}  // namespace prestador::cli
