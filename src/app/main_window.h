#pragma once

#include "app/window_catalogue.h"
#include "common/interaction.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace prestador {

class GroupBar;

// The main window: the group bar with every function of the system, the MDI
// area with at most one work window, and the status bar with the client, the
// exercise and the version.
class TFrmPrincipalMS8_Sicom : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPrincipalMS8_Sicom(Interaction& ui, QWidget* parent = nullptr);

    // The caption the window takes when created.
    static QString captionFor(const QString& programFolder);
    // The sibling XML generator for an exercise year.
    static QString geradorXmlPrograma(int exercicio);
    // The court's web analyser page.
    static QString analisadorWebUrl();

    // How sibling programs and web pages are started (replaceable in tests).
    void setLauncher(std::function<bool(const QString&)> launcher) { m_launcher = std::move(launcher); }
    void setUrlOpener(std::function<void(const QString&)> opener) { m_urlOpener = std::move(opener); }
    // How the database is opened on first display (replaceable in tests).
    void setConnector(std::function<void()> connector) { m_connector = std::move(connector); }

    QMdiArea* mdiArea() const { return m_mdi; }
    GroupBar* groupBar() const { return m_groups; }
    QMenu* cadastrosMenu() const { return m_cadastros; }
    QToolButton* button(const QString& text) const;
    QAction* menuItem(const QString& text) const;
    QString clientText() const;
    QString exerciseText() const;
    QString versionText() const;

    // The actions of the window, also reached through its buttons.
    void firstDisplay();
    void sair();
    void geradorXml();
    void analisadorWeb();
    void open(const WindowEntry& entry);
    // Opens a work window as the only MDI child; `replacing` destroys the old
    // child at once, before the new one is created.
    QMdiSubWindow* openChild(const std::function<QWidget*(QWidget*)>& create, bool replacing);
    // The visible active child, if any.
    QMdiSubWindow* activeChild() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildStatusBar();
    void buildBanner();
    void buildGroupBar(QWidget* left);

    Interaction& m_ui;
    QMdiArea* m_mdi = nullptr;
    GroupBar* m_groups = nullptr;
    QMenu* m_cadastros = nullptr;
    QLabel* m_exerc = nullptr;
    QLabel* m_cliente = nullptr;
    QLabel* m_vrs = nullptr;
    bool m_shown = false;
    std::function<bool(const QString&)> m_launcher;
    std::function<void(const QString&)> m_urlOpener;
    std::function<void()> m_connector;
};

}  // namespace prestador
