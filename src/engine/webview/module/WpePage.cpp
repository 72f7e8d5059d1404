// The web module: WPE WebKit behind the WebPage interface, painting into shared memory.
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/webview/internal/WebPage.h"

namespace Engine {
namespace {

/// The page is given its text under this address, not its file's. A page from a file address may embed other local
/// files; one from the web may not.
constexpr const char* PAGE_ADDRESS = "http://page.invalid/";

/// Keeps a busy page from holding up the game's frame.
constexpr int MAX_DISPATCHES_PER_POLL = 200;

// The deleter is not called for null, which g_object_unref would not accept.
template <class T>
using Owned = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

void Dispatch() {
    // FALSE means that it doesn't wait: the loop ends as soon as nothing is ready. Whatever
    // exceeds the limit stays queued for the next call. The default main context is shared, so
    // polling one page also runs the callbacks of others, which store their results in their own
    // page.
    for (int count = 0; count < MAX_DISPATCHES_PER_POLL && g_main_context_iteration(nullptr, FALSE); ++count) {
    }
}

// Takes ownership of a GLib string and frees it; null becomes an empty string.
std::string TakeText(char* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

/// Whether the address is of the page's own site. The game's scripts, which can close and skip the stage and open
/// links, are given to that site alone.
bool IsOwnSite(const char* address) {
    if (!address) return false;
    WebKitSecurityOrigin* own = webkit_security_origin_new_for_uri(PAGE_ADDRESS);
    WebKitSecurityOrigin* other = webkit_security_origin_new_for_uri(address);
    const std::string ownText = TakeText(webkit_security_origin_to_string(own));
    // An opaque origin, as of "about:blank", has no text.
    const bool same = other && TakeText(webkit_security_origin_to_string(other)) == ownText;
    webkit_security_origin_unref(own);
    if (other) webkit_security_origin_unref(other);
    return same;
}

// WebKit's callbacks run only inside Dispatch or a call into WebKit, and they leave what they
// learn in m_reports and m_frame. Poll and TakeFrame then hand this over. Signal handlers get the
// page itself, because the destructor can disconnect them. Script and backend callbacks cannot be
// withdrawn like that, so they go through the shared Link and must check its pointer.
class WpePage final : public WebPage {
public:
    explicit WpePage(const Options& options);
    ~WpePage() override;

    void Load(std::string_view html) override;
    void Resize(int width, int height) override;
    void RunScript(const std::string& script, int id) override;
    void Touch(TouchPhase phase, int x, int y) override;
    std::vector<Report> Poll() override;
    // Clears the flag, so each painted picture is handed out once. The pointer is to m_frame
    // itself, which the next painting overwrites.
    const Frame* TakeFrame() override { return std::exchange(m_painted, false) ? &m_frame : nullptr; }

private:
    using Reports = std::vector<Report>;

    /// What a script or the backend, either of which may outlive the page, can still reach.
    struct Link {
        // Null once the page is being destroyed.
        WpePage* page;
    };
    struct RunningScript {
        std::shared_ptr<Link> link;
        int id;
    };
    struct Backend {
        std::shared_ptr<Link> link;
        wpe_view_backend_exportable_fdo* exportable = nullptr;
    };

    WebKitWebViewBackend* CreateBackend(int width, int height);
    void CopyFrame(wl_shm_buffer* buffer);
    bool MayNavigate(const std::string& address);
    void Fail(std::string reason) { m_reports.push_back({Report::Kind::Failed, std::move(reason)}); }

    static void OnFrame(void* data, wpe_fdo_shm_exported_buffer* exported);
    static void OnScriptDone(GObject* view, GAsyncResult* outcome, void* data);
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   WpePage* page);
    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, WpePage* page);
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, WpePage* page);
    static void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, WpePage* page);
    static void OnResponsiveChanged(WebKitWebView* view, GParamSpec*, WpePage* page);

    std::vector<std::string> m_messageSchemes;
    std::shared_ptr<Link> m_link = std::make_shared<Link>(Link{this});
    // Borrowed: it is set by CreateBackend and is usable only while m_view lives.
    wpe_view_backend* m_backend = nullptr;  // the view's
    Owned<WebKitWebView> m_view;
    Reports m_reports;
    Frame m_frame;
    bool m_painted = false;
    // Set by a failed load until the finished event that follows it has been swallowed.
    bool m_loadFailed = false;
    // Stays true after the first successful load; until then a lack of response is not reported.
    bool m_loaded = false;
    // Never reset: after leaving its site the page reports no more loads.
    bool m_leftSite = false;
};

WpePage::WpePage(const Options& options) : m_messageSchemes(options.messageSchemes) {
    const Owned<WebKitWebContext> context(webkit_web_context_new_ephemeral());
    // This must come before the view is made, as WebKit accepts it only while the context has no
    // web process.
    webkit_web_context_set_sandbox_enabled(context.get(), TRUE);

    const Owned<WebKitSettings> settings(webkit_settings_new());
    webkit_settings_set_media_playback_requires_user_gesture(settings.get(), !options.allowAutoPlay);
    const Owned<WebKitWebsitePolicies> policies(webkit_website_policies_new_with_policies(
        "autoplay", options.allowAutoPlay ? WEBKIT_AUTOPLAY_ALLOW : WEBKIT_AUTOPLAY_DENY, nullptr));

    // The view takes its own references to context, settings and policies, so the local ones may
    // go at the end of the constructor. CreateBackend also fills in m_backend, which the next
    // statement needs.
    m_view.reset(WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", CreateBackend(options.width, options.height), "web-context",
                     context.get(), "settings", settings.get(), "website-policies", policies.get(), nullptr)));
    // Without the visible state WebKit would treat the page as hidden and hold back its painting
    // and animations.
    wpe_view_backend_add_activity_state(m_backend, wpe_view_activity_state_visible | wpe_view_activity_state_focused |
                                                       wpe_view_activity_state_in_window);

    g_signal_connect(m_view.get(), "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_view.get(), "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_view.get(), "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(m_view.get(), "web-process-terminated", G_CALLBACK(OnTerminated), this);
    g_signal_connect(m_view.get(), "notify::is-web-process-responsive", G_CALLBACK(OnResponsiveChanged), this);
}

WpePage::~WpePage() {
    // The order matters. First the link is cut, so late script results and frames find no page.
    // Then the signals are disconnected, so that ending the process below isn't taken for a crash
    // and reported.
    m_link->page = nullptr;
    g_signal_handlers_disconnect_by_data(m_view.get(), this);
    // Asked politely, a page that hangs would play on unseen.
    webkit_web_view_terminate_web_process(m_view.get());
    m_view.reset();
    // Lets the callbacks and clean-up that the closing has queued run now, as there may be no
    // later Poll to do it.
    Dispatch();
}

WebKitWebViewBackend* WpePage::CreateBackend(int width, int height) {
    // Static because the exportable keeps the pointer for as long as it lives.
    static constexpr wpe_view_backend_exportable_fdo_client CLIENT{.export_shm_buffer = OnFrame};
    auto* backend = new Backend{m_link};
    backend->exportable = wpe_view_backend_exportable_fdo_create(&CLIENT, backend, static_cast<uint32_t>(width),
                                                                 static_cast<uint32_t>(height));
    m_backend = wpe_view_backend_exportable_fdo_get_view_backend(backend->exportable);
    // WebKit calls this when it lets go of the backend, which can be after the page is gone. Until
    // then the Backend must live, because OnFrame reads it.
    const auto destroy = [](void* data) {
        const std::unique_ptr<Backend> owned(static_cast<Backend*>(data));
        wpe_view_backend_exportable_fdo_destroy(owned->exportable);
    };
    return webkit_web_view_backend_new(m_backend, destroy, backend);
}

void WpePage::Load(std::string_view html) {
    // g_bytes_new copies the text, so `html` need not outlast this call.
    GBytes* bytes = g_bytes_new(html.data(), html.size());
    webkit_web_view_load_bytes(m_view.get(), bytes, "text/html", "UTF-8", PAGE_ADDRESS);
    g_bytes_unref(bytes);
}

void WpePage::Resize(int width, int height) {
    // Frames already on their way keep the old size, so the size to go by is the one in each
    // Frame.
    wpe_view_backend_dispatch_set_size(m_backend, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
}

void WpePage::RunScript(const std::string& script, int id) {
    // The RunningScript belongs to OnScriptDone, which is called on failure too and frees it
    // there.
    webkit_web_view_run_javascript(m_view.get(), script.c_str(), nullptr, OnScriptDone, new RunningScript{m_link, id});
}

void WpePage::Touch(TouchPhase phase, int x, int y) {
    const wpe_input_touch_event_type type = phase == TouchPhase::Down   ? wpe_input_touch_event_type_down
                                            : phase == TouchPhase::Move ? wpe_input_touch_event_type_motion
                                                                        : wpe_input_touch_event_type_up;
    // The clock gives microseconds: 5,000,000 becomes 5000. The touch id is left at zero in each
    // event, which makes down, moves and up one finger.
    const auto milliseconds = static_cast<uint32_t>(g_get_monotonic_time() / 1000);
    const wpe_input_touch_event_raw point{.type = type, .time = milliseconds, .x = x, .y = y};
    wpe_input_touch_event event{.touchpoints = &point, .touchpoints_length = 1, .type = type, .time = milliseconds};
    wpe_view_backend_dispatch_touch_event(m_backend, &event);
}

std::vector<WebPage::Report> WpePage::Poll() {
    Dispatch();
    return std::exchange(m_reports, {});
}

void WpePage::OnFrame(void* data, wpe_fdo_shm_exported_buffer* exported) {
    const auto& backend = *static_cast<Backend*>(data);
    if (WpePage* page = backend.link->page) page->CopyFrame(wpe_fdo_shm_exported_buffer_get_shm_buffer(exported));
    // Both calls are made even when the page is gone or the picture was not copied: the buffer has
    // to go back to its owner, and WebKit waits for the completion before it paints again. The
    // copy comes first because a released buffer may be painted over.
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(backend.exportable, exported);
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(backend.exportable);
}

void WpePage::CopyFrame(wl_shm_buffer* buffer) {
    const uint32_t format = wl_shm_buffer_get_format(buffer);
    const int width = wl_shm_buffer_get_width(buffer);
    const int height = wl_shm_buffer_get_height(buffer);
    const ptrdiff_t stride = wl_shm_buffer_get_stride(buffer);
    // A row must hold all its pixels: a width of 100 needs a stride of at least 400. A longer
    // stride is padding, which the row pointer below steps over. A refused buffer leaves the
    // previous frame as it was.
    if ((format != WL_SHM_FORMAT_ARGB8888 && format != WL_SHM_FORMAT_XRGB8888) || stride / 4 < width) return;

    m_frame.width = width;
    m_frame.height = height;
    m_frame.rgba.resize(size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height));
    // The memory is shared with another process. Between these two calls libwayland catches the
    // fault that arises if that process has shrunk it.
    wl_shm_buffer_begin_access(buffer);
    const auto* rows = static_cast<const uint8_t*>(wl_shm_buffer_get_data(buffer));
    uint8_t* to = m_frame.rgba.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = rows + y * stride;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            // Both formats lie in memory as blue, green, red and a fourth byte, so 10, 20, 30
            // become 30, 20, 10. The fourth is alpha or undefined; writing 255 makes the picture
            // opaque in either case.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    }
    wl_shm_buffer_end_access(buffer);
    m_painted = true;
}

void WpePage::OnScriptDone(GObject* view, GAsyncResult* outcome, void* data) {
    const std::unique_ptr<RunningScript> script(static_cast<RunningScript*>(data));
    Report report{.kind = Report::Kind::ScriptResult, .number = script->id};
    GError* error = nullptr;
    if (WebKitJavascriptResult* result =
            webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), outcome, &error)) {
        // The value is turned into text as JavaScript does it: the script "1 + 2" reports "3", and
        // one without a value "undefined".
        report.text = TakeText(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
        webkit_javascript_result_unref(result);
    } else {
        report.kind = Report::Kind::ScriptError;
        report.text = error->message;
        g_error_free(error);
    }
    // The result has been fetched and freed by now, so a page that is gone loses only the report.
    if (WpePage* page = script->link->page) page->m_reports.push_back(std::move(report));
}

bool WpePage::MayNavigate(const std::string& address) {
    // With "game" among the message schemes, "game:close" is reported whole and not followed.
    // These schemes are looked at first, so they win over the web ones below. An address without a
    // colon counts as a scheme in full.
    const std::string scheme = address.substr(0, address.find(':'));
    if (std::ranges::find(m_messageSchemes, scheme) != m_messageSchemes.end()) {
        m_reports.push_back({Report::Kind::Message, address});
        return false;
    }
    // Every frame begins as one of the two empty documents.
    return scheme == "http" || scheme == "https" || address == "about:blank" || address == "about:srcdoc";
}

gboolean WpePage::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 WpePage* page) {
    bool allowed = false;
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // Anything else would become a download.
        allowed = webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    } else {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        // MayNavigate is asked before the type is looked at, so a message link that wants a new
        // window is still reported, though no window opens.
        allowed = page->MayNavigate(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action))) &&
                  type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    }
    allowed ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
    // Says that the decision is made; otherwise WebKit's default handler would make its own.
    return TRUE;
}

void WpePage::OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, WpePage* page) {
    // Only the top frame's loads are reported here, and its address is the one it is going to. Links to elsewhere go
    // through the page's messages; a page that goes there itself is ended.
    if (page->m_leftSite) return;
    if (!IsOwnSite(webkit_web_view_get_uri(view))) {
        // Set before the stop, so that load events which the stop causes are ignored and the
        // failure is reported once.
        page->m_leftSite = true;
        webkit_web_view_stop_loading(view);
        return page->Fail("it left for another site");
    }
    // A load that fails is reported as finished too.
    if (event != WEBKIT_LOAD_FINISHED || std::exchange(page->m_loadFailed, false)) return;
    page->m_loaded = true;
    WebKitWebResource* resource = webkit_web_view_get_main_resource(view);
    WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
    const char* address = webkit_web_view_get_uri(view);
    // Without a response the status is 0.
    page->m_reports.push_back({Report::Kind::Finished, address ? address : "",
                               response ? static_cast<int>(webkit_uri_response_get_status_code(response)) : 0});
}

gboolean WpePage::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, WpePage* page) {
    // A navigation that was refused or overtaken leaves the present page as it is.
    if (error->domain == WEBKIT_POLICY_ERROR ||
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
        return TRUE;
    }
    page->m_loadFailed = true;
    page->Fail(error->message);
    // Keeps WebKit from showing an error page of its own.
    return TRUE;
}

void WpePage::OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, WpePage* page) {
    page->Fail("its process has ended");
}

void WpePage::OnResponsiveChanged(WebKitWebView* view, GParamSpec*, WpePage* page) {
    // A cold start can look like a hang.
    if (page->m_loaded && !webkit_web_view_get_is_web_process_responsive(view)) page->Fail("it no longer responds");
}

}  // namespace
}  // namespace Engine

bool TrackmireStartWebEngine() {
    // Runs once, and a failure is remembered for the rest of the process. The backend library must
    // be loaded before its shared-memory support can be set up.
    static const bool s_started = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    return s_started;
}

Engine::WebPage* TrackmireCreateWebPage(const Engine::WebPage::Options& options) {
    return new Engine::WpePage(options);
}
