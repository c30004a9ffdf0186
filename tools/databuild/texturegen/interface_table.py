"""Which picture each interface texture holds, and the check of every one against the
layout table (data/manifest/interface_layouts.txt): a texture drawn at another size
than the interface addresses would show the wrong cells, so the build stops."""
import interface_art as ui
import interface_panes as pn

BROWN = (90, 56, 28)


def _pictures():
    t = {
        "gui_wnd_frame": ui.frame_tiles, "gui_wnd_fillbgr": ui.fill_tiles,
        "gui_main_button": lambda: ui.bar_button(128, 64, art_h=45),
        "gui_menu_button": lambda: ui.bar_button(128, 32),
        "gui_cbox_sign": ui.check_box, "gui_slider_indic": ui.slider_steps, "gui_ctrl_border": ui.selector_border,
        "gui_slider_button": lambda: ui.round_button(32, ui.sym_text(""), art=(28, 28)),
        "gui_ctrl_next": lambda: ui.round_button(16, ui.ARROW_R, BROWN),
        "gui_ctrl_prev": lambda: ui.round_button(16, ui.ARROW_L, BROWN),
        "gui_slider_thumb": ui.thumb,
        "gui_btn_winmode": lambda: ui.round_button(32, ui.sym_poly([(0.28, 0.3), (0.72, 0.3), (0.72, 0.7), (0.28, 0.7)]), art=(23, 23)),
        "gui_btn_bgm_move": lambda: ui.round_button(64, ui.ARROW_R),
        "gui_btn_bgm_roll": lambda: ui.round_button(64, ui.sym_text("Roll")),
        "gui_btn_bgm_undo": lambda: ui.round_button(64, ui.ARROW_L),
        "gui_panel_turn1_1": lambda: pn.panel(256, 64, art=(176, 64)),
        "gui_panel_turn1_2": lambda: pn.panel(256, 64, BROWN, art=(176, 64)),
        "gui_panel_score1_1": lambda: pn.panel(256, 64, art=(240, 64)),
        "gui_panel_score1_2": lambda: pn.panel(256, 64, BROWN, art=(240, 64)),
        "gui_timer_panel": pn.dial, "gui_timer_arrow": pn.hand,
        "gui_info_panel": pn.info_tiles, "rating_set": pn.rating_icons,
        "gui_chat_panel": lambda: pn.panel(256, 128, art=(246, 107)),
        "gui_man8_see": pn.news_figure, "gui_smile_body": pn.smiley_body, "gui_smile_face": pn.smiley_faces,
        "gui_smile_select": lambda: pn.panel(64, 64, (120, 90, 30), 160, art=(52, 42)),
        "text_background": lambda: pn.panel(32, 32, (30, 60, 30), 200),
        "gui_rollpower": lambda: pn.panel(64, 64, (140, 40, 20)),
    }
    for name, text in (("double", "x2"), ("closeapp", "X"), ("surrend", "R"), ("draw", "=")):
        t["gui_btn_" + name] = lambda text=text: ui.round_button(32, ui.sym_text(text))
    for name, text in (("queen", "Q"), ("rook", "R"), ("bishop", "B"), ("knight", "N")):
        t["gui_btn_" + name] = lambda text=text: ui.round_button(64, ui.sym_text(text))
    for name, text in (("back", "<"), ("double", "x2"), ("draw", "="), ("endgame", "X"), ("help", "?"), ("settings", "S")):
        t["gui_icon_" + name] = lambda text=text: ui.round_button(32, ui.sym_text(text))
    for name, text in (("locked", "L"), ("unlock", "U"), ("nosmiles", "-"), ("smileson", ":)"), ("mute", "M"),
                       ("soundon", "S"), ("minimize", "_"), ("restore", "^")):
        t["gui_chat_" + name] = lambda text=text: ui.round_button(16, ui.sym_text(text))
    t["gui_btn_smiles_open"] = lambda: ui.round_button(16, ui.sym_text(":)"))
    t["gui_btn_smiles_close"] = lambda: ui.round_button(16, ui.sym_text("x"))
    # Backgammon's message pane: whose turn play starts with, and a turn with no move.
    for k, word in ((1, "Your turn"), (2, "Opponent's turn"), (3, "No move")):
        t["gui_msg_%d" % k] = lambda word=word: pn.panel(256, 64, title=word)
    for game, first, second in (("chess", "K", "K"), ("checkers", "O", "O"), ("halma", "H", "H"),
                                ("bgm", "W", "R"), ("go", "", ""), ("gomoku", "X", "O")):
        t["gui_signs_" + game] = lambda a=first, b=second: pn.signs(a, b)
    return t


PICTURES = _pictures()


def read_layouts(path):
    """{name: (width, height, cells)} from the layout table."""
    layouts = {}
    for line in open(path):
        words = line.split()
        if words and not words[0].startswith("#"):
            layouts[words[0]] = tuple(int(w) for w in words[1:4])
    return layouts


def make(short, layouts):
    """The picture of txtr_<short>, checked against its layout."""
    img = PICTURES[short]()
    w, h, cells = layouts["txtr_" + short]
    if img.size != (w, h) or w % cells:
        raise ValueError("txtr_%s drawn %dx%d, its layout is %dx%d in %d cells" % (short, *img.size, w, h, cells))
    return img


def is_interface(short):
    return short in PICTURES
