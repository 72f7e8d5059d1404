/*
 * Wraps a web page and its visible surface, or passes a link on to the system's browser. For a
 * page, `Create` leads to `OnCreated`, which builds the surface and forwards the page's events to
 * this object's own; `SetFrame`, `Load` and `Show` then work on that surface. A link has no
 * surface, and `Load` is all it needs. Every wish to close goes through `RequestClose`, where the
 * owner may refuse.
 */
#include "crosspromotion/html/Orlinde.h"

#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "platform/device/UrlOpener.h"

namespace {

constexpr auto OWN_SCHEME = "orlinde";
constexpr auto MRAID_SCHEME = "mraid";
constexpr std::string_view FILE_PREFIX = "file://";

// Shared by all views and read at the moment of `Load`, so a change leaves a page that is already
// loaded as it was.
struct PageDefaults : Engine::AppState<PageDefaults> {
    bool allowAutoPlay = false;
};

}  // namespace

Orlinde& Orlinde::Create(std::string objectName, Purpose purpose) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(objectName));
    object.KeepAcrossLoads();
    return object.AddComponent<Orlinde>(purpose);
}

void Orlinde::SetAllowAutoPlay(bool allow) {
    PageDefaults::Get().allowAutoPlay = allow;
}

void Orlinde::OnCreated() {
    // `m_surface` stays empty for a link, which is why the methods that can be called on either
    // kind test it.
    if (m_purpose == Purpose::Link) return;
    m_surface = &Engine::Template("CrossPromotion/Ads/OrlindeSurface").InstantiateAs<OrlindeSurface>(&Object());
    Engine::WebView& page = m_surface->Page();
    page.PageFinished.Add(this, [this](int status, const std::string& url) {
        m_surface->HideSpinner();
        OnPageFinished.Raise(*this, status, url);
    });
    page.PageFailed.Add(this, [this](const std::string& reason) {
        m_surface->HideSpinner();
        OnPageFailed.Raise(*this, reason);
    });
    page.MessageReceived.Add(this, &Orlinde::OnMessage);
    Engine::Input::Get().BackPressed.Add(this, &Orlinde::OnBackPressed);
}

void Orlinde::SetFrame(const Engine::Rect& frame) {
    m_frame = frame;
    // Kept with the frame because its pixels only make sense against this size: a later
    // `UpdateFrame` must not divide them by a resized window's.
    m_screenSizeOfFrame = Engine::Screen::Size();
    UpdateFrame();
}

void Orlinde::UpdateFrame() {
    if (!m_surface) return;
    // As shares of the screen, so that the view follows a window that is resized.
    const Engine::Vec2 topLeft = glm::trunc(m_frame.Min()) / m_screenSizeOfFrame;
    const Engine::Vec2 size = glm::trunc(m_frame.Size()) / m_screenSizeOfFrame;
    // The frame counts down from the top, the surface up from the bottom. On a 1000 by 500 screen,
    // a frame at (100, 50) of 400 by 200 has its top at 0.1 and height 0.4, so its lower edge is
    // at 1 - 0.1 - 0.4 = 0.5.
    m_surface->SetArea({topLeft.x, 1 - topLeft.y - size.y, size.x, size.y});
}

void Orlinde::Load(const std::string& url) {
    if (m_purpose == Purpose::Link) {
        if (!Engine::State<Platform::UrlOpener>().Open(url)) RequestClose();
        return;
    }
    if (m_showSpinner) m_surface->ShowSpinner(m_spinnerText);
    // An address without the prefix ends up as an empty path.
    m_surface->Page().LoadFile(url.starts_with(FILE_PREFIX) ? url.substr(FILE_PREFIX.size()) : "",
                               {PageDefaults::Get().allowAutoPlay, {OWN_SCHEME, MRAID_SCHEME}});
}

void Orlinde::Show(Entrance entrance, Engine::Action completed) {
    if (m_surface) m_surface->Show(entrance, std::move(completed));
}

void Orlinde::AddJavaScript(const std::string& script, ScriptCallback completed) {
    // The line break ends a comment on the library's last line, and `undefined` becomes the
    // script's result in place of whatever the library leaves.
    EvaluateJavaScript(script + "\n;undefined", std::move(completed));
}

void Orlinde::EvaluateJavaScript(const std::string& script, ScriptCallback completed) {
    if (m_surface) m_surface->Page().RunScript(script, std::move(completed));
}

void Orlinde::OnBackPressed() {
    if (backButtonEnabled && m_surface->IsShown()) RequestClose();
}

void Orlinde::OnMessage(const std::string& url) {
    const OrlindeMessage message(url);
    if (message.scheme == OWN_SCHEME) OnMessageReceived.Raise(*this, message);
    if (message.scheme == MRAID_SCHEME) OnMessageMraidReceived.Raise(*this, message);
}

// Destroys the whole object, with any other components on it.
void Orlinde::RequestClose() {
    if (!OnShouldClose || OnShouldClose(*this)) Object().Destroy();
}
