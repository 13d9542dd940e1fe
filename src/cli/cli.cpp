#include "cli/cli.h"

#include <QTextStream>
#include <functional>
#include <map>

namespace prestador::cli {

namespace {

struct Command {
    const char* name;
    const char* summary;
    std::function<int(const QStringList&)> run;
};

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"demo", "cria uma instalação de demonstração: demo --pasta DIR [--porte pequeno|grande] [--substituir]",
         demoCommand},
        {"analisar", "análise de inconsistências do mês: analisar --ini ZUNA.INI --mes MM --entidade N", analisarCommand},
        {"gerar", "gera os arquivos do SICOM: gerar --ini ZUNA.INI [--ppaloa] [--balancete] --mes MM --entidade N --saida DIR [--sem-zip] [--ignorar-rateio]", gerarCommand},
        {"relatorio", "gera um relatório em arquivo: relatorio --ini ZUNA.INI --catalogo balancetes|anexos|lrf --item N "
                      "(--mes MM | --bimestre B) [--entidade N] [--vinculo GRUPO[/CODIGO]] (--pdf|--xlsx|--csv|--png) F; "
                      "--lista",
         relatorioCommand},
    };
    return list;
}

void usage(QTextStream& out) {
    out << "Uso: prestador-cli COMANDO [opções]\n\nComandos:\n";
    for (const Command& c : commands()) out << "  " << c.name << "  " << QString::fromUtf8(c.summary) << "\n";
    out << "\nprestador-cli COMANDO --help mostra as opções de cada comando.\n";
}

}  // namespace

int run(const QStringList& arguments) {
    QTextStream err(stderr);
    if (arguments.size() < 2 || arguments[1] == QLatin1String("--help") || arguments[1] == QLatin1String("-h")) {
        QTextStream out(stdout);
        usage(arguments.size() < 2 ? err : out);
        return arguments.size() < 2 ? BadArguments : Ok;
    }
    for (const Command& c : commands())
        if (arguments[1] == QLatin1String(c.name)) return c.run(arguments.mid(1));
    err << "Comando desconhecido: " << arguments[1] << "\n\n";
    usage(err);
    return BadArguments;
}

}  // namespace prestador::cli
