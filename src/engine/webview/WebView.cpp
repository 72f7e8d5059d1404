/*
 * Shows a web page in a UI object by passing input to the page and copying its pictures into a
 * texture. Each update sends the new size and finger position, then collects the page's reports,
 * then takes its latest frame. A failure, whether in loading or reported later, is only noted in
 * m_failure; the end of an update closes the page and raises the event. Closing also drops the
 * finger and the waiting script callbacks, so neither reaches a later page.
 */
#include "engine/webview/WebView.h"

#include <cstring>

#include "engine/render/Texture.h"
#include "engine/scene/loop/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/webview/internal/WebModule.h"
#include "platform/storage/Files.h"

namespace Engine {

REGISTER_COMPONENT(WebView);

WebView::WebView() = default;
WebView::~WebView() = default;

const std::optional<std::string>& WebView::Obstacle() {
    return WebModule::Obstacle();
}

std::optional<std::string> WebView::WhyUnavailable() {
    return WebModule::WhyUnavailable();
}

void WebView::LoadFile(const std::filesystem::path& file, const Options& options) {
    // This also clears an earlier failure. The texture stays, so the old picture remains until the
    // new page paints.
    ClosePage();
    const std::string html = Platform::ReadFile(file).value_or("");
    if (html.empty()) {
        m_failure = "its file is missing or empty";
        return;
    }
    m_size = PageSize();
    try {
        m_page = WebModule::CreatePage({m_size.x, m_size.y, options.allowAutoPlay, options.messageSchemes});
        m_page->Load(html);
    } catch (const WebModule::Error& error) {
        m_failure = error.what();
    }
}

void WebView::RunScript(const std::string& script, ScriptCallback completed) {
    if (!m_page) return;
    // Ids go on counting across pages, so a result can't be matched to a later page's script.
    m_scriptCallbacks[++m_lastScriptId] = std::move(completed);
    m_page->RunScript(script, m_lastScriptId);
}

void WebView::OnPointerDown(const PointerEvent& event) {
    if (!m_page) return;
    m_finger = ToPage(event.position);
    m_page->Touch(WebPage::TouchPhase::Down, m_finger->x, m_finger->y);
}

void WebView::OnPointerUp(const PointerEvent&) {
    FollowFinger();
    // A finger is held only while there is a page, as ClosePage drops both; hence no check of
    // m_page here.
    if (const auto finger = std::exchange(m_finger, std::nullopt))
        m_page->Touch(WebPage::TouchPhase::Up, finger->x, finger->y);
}

void WebView::Update() {
    if (m_page) {
        FollowRectangle();
        FollowFinger();
        DeliverReports();
        ShowNewFrame();
    }
    if (m_failure) {
        // Copied because ClosePage clears m_failure. The page is closed before the event, so that
        // a handler can load another at once.
        const std::string reason = *m_failure;
        ClosePage();
        PageFailed.Raise(reason);
    }
}

void WebView::OnDestroyed() {
    ClosePage();
}

void WebView::FollowRectangle() {
    if (m_size == PageSize()) return;
    m_size = PageSize();
    m_page->Resize(m_size.x, m_size.y);
}

void WebView::FollowFinger() {
    // Compared in page pixels, so movement within one pixel sends nothing.
    if (!m_finger || *m_finger == ToPage(Input::PointerPosition())) return;
    m_finger = ToPage(Input::PointerPosition());
    m_page->Touch(WebPage::TouchPhase::Move, m_finger->x, m_finger->y);
}

void WebView::DeliverReports() {
    using Kind = WebPage::Report::Kind;
    for (const WebPage::Report& report : m_page->Poll()) {
        switch (report.kind) {
            case Kind::Finished: PageFinished.Raise(report.number, report.text); break;
            case Kind::Message: MessageReceived.Raise(report.text); break;
            case Kind::Failed: m_failure = report.text; return;
            case Kind::ScriptResult:
            case Kind::ScriptError:
                // The callback is taken out of the map before it runs, since it may itself run
                // scripts or replace the page, which changes the map.
                if (auto script = m_scriptCallbacks.extract(report.number)) {
                    CallOnce(script.mapped(), ScriptResult{report.kind == Kind::ScriptResult, report.text});
                }
                break;
        }
    }
}

void WebView::ShowNewFrame() {
    // A handler called by DeliverReports may have left no page, for instance by loading a missing
    // file.
    const WebPage::Frame* frame = m_page ? m_page->TakeFrame() : nullptr;
    if (!frame || std::max(frame->width, frame->height) > Texture::MAX_SIDE) return;
    if (!m_texture || m_texture->Size() != Vec2(frame->width, frame->height)) {
        m_texture = std::make_shared<Texture>(frame->width, frame->height);
        if (auto* image = Object().GetComponent<RawImage>()) image->SetTexture(m_texture);
    }
    const std::span<std::byte> bytes = std::as_writable_bytes(m_texture->EditPixels());
    std::memcpy(bytes.data(), frame->rgba.data(), bytes.size());
}

void WebView::ClosePage() {
    m_page.reset();
    m_failure.reset();
    m_finger.reset();
    m_scriptCallbacks.clear();
}

glm::ivec2 WebView::PageSize() const {
    const Vec2 size = Canvas::ScreenRectOf(Object()).value_or(Rect{}).Size();
    // The lower limit of 1 means that a page is never given an empty size, even when the object
    // has no rectangle.
    return glm::clamp(glm::ivec2(RoundToInt(size.x), RoundToInt(size.y)), 1, Texture::MAX_SIDE);
}

glm::ivec2 WebView::ToPage(Vec2 screenPosition) const {
    const Rect area = Canvas::ScreenRectOf(Object()).value_or(Rect{});
    // Screen y grows upwards and page y downwards. In an area from x 50 and y 100 up to y 500, the
    // pointer at (130, 480) becomes (80, 20).
    return {TruncateToInt(screenPosition.x - area.x), TruncateToInt(area.Max().y - screenPosition.y)};
}

}  // namespace Engine
