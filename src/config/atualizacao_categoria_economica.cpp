#include "config/atualizacao_categoria_economica.h"

#include "config/configuracao_comum.h"
#include "errors/app_exception.h"

#include <QHash>

namespace prestador {

namespace {

// One table of a part of the code: the court's file, the database table, its key.
struct Parte {
    const char16_t* arquivo;
    const char16_t* tabela;
    const char16_t* chave;
};

// In the order the import adds them and the save applies them.
const Parte kPartes[] = {
    {u"MS_TabCategoria.xml", u"TABCATEGORIA", u"CATEGORIA"},
    {u"MS_TabGrupo.xml", u"TABGRUPO", u"GRUPO"},
    {u"MS_TabElemento.xml", u"TABELEMENTO", u"ELEMENTO"},
    {u"MS_TabModalidade.xml", u"TABMODALIDADE", u"MODALIDADE"},
};

const QString kArquivoCatec = QStringLiteral("MS_TabCatec.xml");

// A database table kept in memory with the position of each key.
struct TabelaIndexada {
    std::unique_ptr<BufferedTable> tabela;
    QString chave;
    QHash<QString, int> linhas;

    TabelaIndexada(Database& db, const QString& nome, const QString& chaveDaTabela) : chave(chaveDaTabela) {
        tabela = std::make_unique<BufferedTable>(db, nome, QStringList{chaveDaTabela});
        tabela->setQuery(QStringLiteral("select * from ") + nome);
        tabela->open();
        for (int r = 0; r < tabela->rowCount(); ++r) linhas.insert(tabela->text(r, chave), r);
    }
    int acrescentar(const std::vector<std::pair<QString, Value>>& valores, const QString& codigo) {
        const int r = tabela->appendRow(valores);
        linhas.insert(codigo, r);
        return r;
    }
};

}  // namespace

AtualizacaoCategoriaEconomica::AtualizacaoCategoriaEconomica(Database& db, Interaction& ui, const QString& pastaTabelas)
    : m_db(db), m_ui(ui), m_pasta(pastaTabelas), m_explicar([](const QString& m) { Tratar_Erro(m); }) {}

void AtualizacaoCategoriaEconomica::carregar() {
    m_catec = CourtTable::load(m_pasta, kArquivoCatec);
    for (const Parte& p : kPartes) CourtTable::load(m_pasta, QString::fromUtf16(p.arquivo));
    m_existentes.clear();
    for (const Row& r : m_db.query(QStringLiteral("select CATEC from TabCatec"))) m_existentes.insert(r.text("CATEC"));
}

bool AtualizacaoCategoriaEconomica::importar() {
    carregar();
    std::vector<CourtTable> arquivos;
    std::vector<std::unique_ptr<TabelaIndexada>> partes;
    for (const Parte& p : kPartes) {
        arquivos.push_back(CourtTable::load(m_pasta, QString::fromUtf16(p.arquivo)));
        partes.push_back(std::make_unique<TabelaIndexada>(m_db, QString::fromUtf16(p.tabela), QString::fromUtf16(p.chave)));
    }
    TabelaIndexada catec(m_db, QStringLiteral("TABCATEC"), QStringLiteral("CATEC"));

    const int total = m_catec.rowCount();
    m_ui.progress(0, total);
    for (int r = 0; r < total; ++r) {
        for (size_t i = 0; i < partes.size(); ++i) {
            TabelaIndexada& parte = *partes[i];
            const QString codigo = m_catec.text(r, parte.chave);
            if (parte.linhas.contains(codigo)) continue;
            const int naCorte = arquivos[i].find(parte.chave, codigo);
            if (naCorte < 0) continue;
            parte.acrescentar({{parte.chave, codigo}, {QStringLiteral("NOME"), arquivos[i].text(naCorte, u"NOME")}},
                              codigo);
        }
        const QString codigo = m_catec.text(r, u"CATEC");
        if (const auto existente = catec.linhas.constFind(codigo); existente != catec.linhas.cend()) {
            for (const char16_t* c : {u"DESDOBRO", u"NOME", u"COD_TCE"})
                catec.tabela->setValue(*existente, c, m_catec.text(r, c));
        } else {
            std::vector<std::pair<QString, Value>> valores;
            for (const char16_t* c :
                 {u"CATEGORIA", u"GRUPO", u"MODALIDADE", u"ELEMENTO", u"DESDOBRO", u"NOME", u"COD_TCE", u"CATEC"})
                valores.emplace_back(QString::fromUtf16(c), m_catec.text(r, c));
            catec.acrescentar(valores, codigo);
        }
        m_ui.progress(r + 1, total);
    }

    std::vector<BufferedTable*> tabelas;
    for (auto& p : partes) tabelas.push_back(p->tabela.get());
    tabelas.push_back(catec.tabela.get());
    tabelas.front()->setRejectionHandler(m_explicar);
    if (!BufferedTable::save(tabelas, m_ui)) return false;
    avisarSalvo(m_ui);
    carregar();
    m_ui.progress(0, total);
    return true;
}

}  // namespace prestador
