// The main window: the program's only non-modal window. It lays out the five list views with their info panels,
// the status bar, the menus and the toolbar, draws the open list's rows on demand, turns menu commands, toolbar
// buttons and keys into calls of the subsystems that own them, and serves the model as its view services.
// Its parts live in separate files: start-up and shut-down, layout, fillers and renderers, info panels, command
// states and status bar, menus, toolbar and keys.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/ServiziVista.h"
#include "model/TaglioInAttesa.h"
#include "platform/qt/widget/VistaLista.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
struct PostoMostrato;

class FrmPrincipale : public QMainWindow, public IServiziVista {
    Q_OBJECT
public:
    // Builds the window and runs the start-up sequence; fileIni, when given, replaces the settings file beside
    // the program (tests).
    explicit FrmPrincipale(const std::string& fileIni = {}, QWidget* parent = nullptr);
    ~FrmPrincipale() override;

    // The first activation: opens the list file named on the command line (its path, "" for none); a path that
    // names no file is reported.
    void Form_Activate(const std::string& percorso);

    // IServiziVista.
    void AbilitaSalvataggio() override;
    void AggiornaTitolo(const std::string& nomeFileLista) override;
    void ImpostaTitolo(const std::string& titolo) override;
    std::string Titolo() const override;
    void AbilitaComandi() override;
    void AbilitaPulsante(const std::string& chiave, bool abilitato) override;
    void AggiornaContatori() override;
    void SvuotaInfoCanale() override;
    void SvuotaInfoTransponder() override;
    void SvuotaInfoSatellite() override;
    void AggiornaInfo() override;
    int NumeroRighe(Vista v) const override;
    void SelezionaRiga(Vista v, int riga, bool selezionata) override;
    bool RigaSelezionata(Vista v, int riga) const override;
    void DeselezionaTutto(Vista v) override;
    int ElementoCorrente(Vista v) const override;
    void ImpostaCorrente(Vista v, int riga, int ancora) override;
    int Ancora(Vista v) const override;
    void ImpostaSelezione(Vista v, const RigheScelte& righe) override;
    RigheScelte Selezione(Vista v) const override;
    int ContaSelezionati(Vista v) const override;
    bool RigaSpuntata(Vista v, int riga) const override;
    void RendiVisibile(Vista v, int riga) override;
    void AbilitaVista(Vista v, bool abilitata) override;
    bool VistaAbilitata(Vista v) const override;
    void FuocoVista(Vista v) override;
    void AzioneFinita() override;
    void CompletaAggiornamento() override;
    void MostraVista(Vista v) override;
    void ImpostaVoceFileRecente(int numero, const std::string& caption, bool visibile) override;
    void MostraSeparatoreFileRecenti() override;
    GeometriaFinestra Geometria() const override;
    void ImpostaGeometria(const GeometriaFinestra& g) override;
    void MassimizzaFinestra() override;

    // Layout.
    void Form_Resize();
    // Command states and status bar.
    void AggiornaStatoSelezionati();
    // The "Satellite" panel: what the row of view v at punto (in its viewport) is linked to; empty off the rows.
    void MostraStatoRiga(Vista v, const QPoint& punto);
    void DimensionaPannelli();
    void ColoraListaPreferiti();
    // Info panels.
    void VisualizzaInfoCanale(int riga);
    void VisualizzaInfoTransponder(int riga);
    void VisualizzaInfoSatellite(int riga);

    // Menu drop-down rules and view switches.
    void Mnu_File_Click();
    void Mnu_Modifica_Click();
    void Mnu_Visualizza_Click();
    void Mnu_About_Click();
    void Mnu_VisCanali_Click();
    void Mnu_VisTransponder_Click();
    void Mnu_VisSatelliti_Click();
    void Mnu_VisPreferiti_Click();
    void Mnu_Chiudi_Click();
    void Mnu_NuovaApp_Click();
    void Mnu_Lingua_Click(int indice);
    void Mnu_Importa_Click();
    void Mnu_Esporta_Click();
    void Mnu_Impostazioni_Click();
    void Mnu_Info_Click();
    void PrendiElencoLingue();
    // Find the next (or previous) row matching the view's last search text.
    void TrovaSuccessivo(bool indietro);
    // Captions of menus, toolbar, panels and column headers from the language texts.
    void ApplicaLingua();
    void SegnaLinguaCorrente();
    void NessunTransponderMostrato();

    // What tests and the other windows look at.
    VistaLista* ListaVista(Vista v) const { return viste_[static_cast<int>(v)]; }
    QAction* Azione(const std::string& nome) const;
    // Whether the key, with the modifiers held, is the key of a menu item or of the window (Shift+Insert, Shift+F3),
    // whatever the item's state.
    bool TastoDiUnComando(const QKeyEvent& evento) const;
    QAction* PulsanteToolbar(const std::string& chiave) const;
    QString Pannello(const std::string& chiave) const;
    QLabel* EtichettaInfo(const std::string& nome) const;
    QCheckBox* CasellaInfo(const std::string& nome) const;
    QMenu* Menu(const std::string& nome) const;
    // Runs a menu command by its item name, as a click on the item does, when its menu's rules enable it.
    bool EseguiComando(const std::string& nome);
    // Connects the handler of a menu item or toolbar command; an item without one stays disabled.
    void RegistraComando(const std::string& nome, std::function<void()> gestore);
    // Whether the group list, or the entries list, of the favourites view has the keyboard focus (neither may
    // have it, when the focus is on a button).
    bool FuocoSuGruppi() const;
    bool FuocoSuVoci() const;

protected:
    void CambiaRigheVista(Vista v, const CambioRighe& cambio) override;
    void RiempiRigheCanali() override;
    void RiempiRigheTransponder() override;
    void RiempiRigheSatelliti() override;
    void RiempiRigheGruppi() override;
    void RiempiVoci() override;
    void DisegnaRigaCanale(std::int16_t indice) override;
    void DisegnaRigaTransponder(std::int16_t indice) override;
    void DisegnaRigaSatellite(std::int16_t slot) override;
    void DisegnaRigaPreferito(std::int16_t indice) override;
    void DisegnaRigaVoce(std::int16_t indice) override;
    void DisegnaVoci() override;
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // Start-up and shut-down.
    void Form_Load(const std::string& fileIni);
    bool Form_Unload();
    void RicordaPosizione();
    void GuardaPosizione();
    void PrendiPosizione();
    bool PostoPerso(const PostoMostrato& mostrato) const;
    bool Ingrandita() const;
    void TornaAllaPosizioneNormale();
    QRect PosizioneNormale() const;

    // Layout.
    void CreaLayout();
    QWidget* CreaFrameVista(VistaLista* vista);
    void CreaColonne();
    void AdattaLarghezzaCanali(std::size_t nomePiuLungo);
    void DisponiPannelli(int vista);

    // Fillers and renderers.
    void CollegaRenderer();
    void RendiCanale(int riga, RigaVista& r) const;
    void RendiTransponder(int riga, RigaVista& r) const;
    void RendiSatellite(int riga, RigaVista& r) const;
    void RendiPreferito(int riga, RigaVista& r) const;
    void RendiCanalePreferito(int riga, RigaVista& r) const;
    int GruppoCorrente() const;

    // Info panels.
    void CreaPannelliInfo(QWidget* frameInfo);
    void ImpostaTesto(const char* etichetta, const std::string& testoCp1252);
    void ImpostaCasella(const char* casella, bool spuntata);
    void AbilitaControllo(const char* nome, bool abilitato);
    void InfoTransponderComune(std::int16_t t);
    void InfoSatelliteTerrestre();
    void InfoSatellite(int slot);

    // Menus, toolbar and keys.
    void CreaMenu();
    void CreaToolbar();
    void CreaTasti();
    void TastoInArrivo(const QKeyEvent& evento);
    void IncollaDaClipboardInArrivo(const QKeyEvent& evento);
    QAction* NuovaAzione(QMenu* menu, const std::string& nome, const QString& testo, const QKeySequence& tasto = {});
    QMenu* NuovoMenu(QMenu* padre, const std::string& nome, const QString& testo);
    void CollegaComandiPresenti();
    void Abilita(const std::string& nome, bool abilitato);
    void Mostra(const std::string& nome, bool visibile);
    void ApplicaRegoleMenu(const std::string& nomeMenu);
    void ApplicaRegoleTuttiMenu();
    void EseguiDaMenu(const std::string& nome);
    void PulsanteCliccato(const std::string& chiave);
    void CambiaVista(int vista);
    std::optional<Vista> ListaChePrendeIlFuoco(int vista) const;
    void SeguiFuocoPreferiti();
    Vista ListaPreferitiDelFuoco() const;
    std::optional<Vista> ListaPreferitiDi(const QWidget* w) const;
    void VistaSuccessiva(int passo);
    void SelezioneUtente();
    void AggiornaDopoLaScelta();
    void StatiDaRivedere();
    bool ComandoPresente(const std::string& nome) const;
    // The item is enabled and shown, its command present, and its submenu enabled: what a click or a key would run.
    bool ComandoEseguibile(const std::string& nome) const;
    void AllineaPulsante(const char* chiave);

    // The toolbar buttons whose state AbilitaComandi decides; the others only need their command present.
    static const char* const PulsantiConRegole[10];

    std::array<VistaLista*, NumViste> viste_{};
    std::array<QWidget*, 4> frameViste_{};
    QWidget* frameInfo_ = nullptr;
    QGroupBox* frameInfoCh_ = nullptr;
    QGroupBox* frameInfoTr_ = nullptr;
    QGroupBox* frameInfoSa_ = nullptr;
    QWidget* frameInfoPre_ = nullptr;
    QPushButton* bPreferitiAdd_ = nullptr;
    QPushButton* bPreferitiMod_ = nullptr;
    QPushButton* bPreferitiCanc_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QActionGroup* gruppoViste_ = nullptr;
    QMenu* menuRecenti_ = nullptr; // the drop-down of the Open button
    std::unordered_map<std::string, QLabel*> etichette_;
    std::unordered_map<std::string, QCheckBox*> caselle_;
    std::unordered_map<std::string, QLabel*> pannelli_;
    std::unordered_map<std::string, QAction*> azioni_;
    std::unordered_map<std::string, QMenu*> menu_;
    std::unordered_map<std::string, QAction*> pulsanti_;
    std::unordered_map<std::string, QAction*> vociPulsanti_;     // drop-down entries of the toolbar buttons
    std::unordered_map<std::string, std::string> menuSuperiore_; // item -> its menu of the menu bar
    std::unordered_multimap<int, QAction*> vociDelTasto_;        // a key, as Qt combines it -> the items it runs
    std::unordered_map<std::string, std::function<void()>> gestori_;
    // The rows of the transponder panel below what the channels view leaves visible.
    std::vector<QWidget*> righeTrEstese_;
    std::vector<QWidget*> righeDrift_;
    std::vector<std::string> ElencoLingue;
    std::string titolo_;
    bool primaAttivazione_ = true;
    bool aggiornamentoPendente_ = false;
    bool statiPendenti_ = false; // the counters and command states wait for the event loop (StatiDaRivedere)
    bool posizionePendente_ = false;
    bool postoVisto_ = false; // the normal placement was taken from the window shown in this session
    // The frame the window manager showed the window in when it last had it maximised, until it shows it normal.
    std::optional<QRect> corniceIngrandita_;
    // The list of the favourites view the keyboard was last in: the groups, or the group's entries.
    Vista listaPreferitiConFuoco_ = Vista::Preferiti;
    // The groups as the channel view's check boxes were last drawn from: their version and the channel count.
    std::pair<std::uint64_t, std::size_t> spunteDisegnate_{};
    // The cuts as the views last drew their grey.
    StatoTagli tagliDisegnati_{};
};
