"""The account panels of the main scene: sign in, create an account and reset the password.
Caregiver forms: the pale blue-grey card, DejaVu Sans, controls at least 96 px tall, rounded,
with the panel's animal idling on the left of the form."""
from .scene import comp, obj, rect, ref
from . import ui

CARD_SIZE = (1360, 900)
FORM_X = 190            # the form's column, right of the animal
FORM_W = 760
FIELD_H = 100
BUTTON_H = 112
ANIMAL_AT = (-410, 10)
ANIMAL_SIZE = 420
BODY = 34               # caregiver body text
FIELD_TEXT = 36
PLACEHOLDER = ui.rgb("#8A94A6")
FIELD_BORDER = ui.rgb("#C9D3E0")
LINK = ui.rgb("#2F80ED")
MESSAGE = ui.rgb("#C0392B")
# How far the card rises for each keyboard step, in canvas units: the card stays on screen.
LIFT = 40
SLICED = 2     # the engine's sliced image type: the corners keep their radius
RADIUS = 32    # corner radius at the reference size; the rounded sprite's border in texels


def _label(name, content, size, color, pos, box, align=ui.MIDDLE_CENTER, active=True):
    return ui.text(name, content, size, color, pos=pos, box=box, align=align, font=ui.DEJAVU,
                   active=active)


def _field(panel, name, y, placeholder, password=False):
    """A one-line input field: white rounded box, the typed text and a grey placeholder."""
    path = f"Canvas/{panel}/Card/{name}"
    inner = rect(pos=(0, 0), size=(-56, 0), anchor_min=(0, 0), anchor_max=(1, 1))
    return obj(name, rect=rect(pos=(FORM_X, y), size=(FORM_W, FIELD_H)), components=[
        comp("Image", sprite=ui.ROUNDED, color=ui.WHITE),
        comp("InputField", textComponent=ref(path + "/Text"),
             placeholder=ref(path + "/Placeholder"), password=password, characterLimit=254,
             onValueChanged=[ui.binding(f"Canvas/{panel}", "EditingFields", "")]),
    ], children=[
        obj("Text", rect=inner, components=[
            comp("Text", text="", fontSize=FIELD_TEXT, color=ui.INK, alignment=ui.MIDDLE_LEFT,
                 font=ui.DEJAVU, wrap=False, raycastTarget=False)]),
        obj("Placeholder", rect=inner, components=[
            comp("Text", text=placeholder, fontSize=FIELD_TEXT, color=PLACEHOLDER,
                 alignment=ui.MIDDLE_LEFT, font=ui.DEJAVU, wrap=False, raycastTarget=False)]),
    ])


def _button(panel, name, caption, y, op):
    return ui.button(name, (FORM_X, y), (FORM_W, BUTTON_H), caption=caption, font=ui.DEJAVU,
                     caption_size=40, on_click=[ui.binding(f"Canvas/{panel}", op)])


def _link(panel, name, caption, pos, op, width=FORM_W):
    """A text button: no box, the caption in the primary blue, still 96 px tall to tap."""
    return ui.button(name, pos, (width, 96), caption=caption, font=ui.DEJAVU, caption_size=BODY,
                     color=ui.CAREGIVER_BG[:3] + [0], caption_color=LINK,
                     on_click=[ui.binding(f"Canvas/{panel}", op)])


def _loading(name, y, caption):
    """Shown in place of the button while the request runs."""
    return obj(name, active=False, rect=rect(pos=(FORM_X, y), size=(FORM_W, BUTTON_H)),
               components=[comp("Image", sprite=ui.ROUNDED, color=ui.rgb("#DCE6F2"))],
               children=[_label("Text", caption, 38, ui.SOFT_INK, (0, 0), (FORM_W - 40,
                                                                              BUTTON_H))])


def _animal(at=ANIMAL_AT, size=ANIMAL_SIZE):
    """The animal's frames over a soft white disc; the picture shows once the first frame
    is there."""
    return [
        ui.image("AnimalDisc", pos=at, size=(size + 30, size + 30), sprite=ui.CIRCLE,
                 color=ui.WHITE[:3] + [0.85], raycast=False),
        obj("AnimImage", rect=rect(pos=at, size=(size, size)),
            components=[comp("Image", enabled=False, color=ui.WHITE, raycastTarget=False,
                             preserveAspect=True)]),
    ]


CLOSE = ui.rgb("#EB5757")  # the overlays' close colour: the white cross shows on the card


def _close(panel, op, card_size=CARD_SIZE):
    return ui.button("Close", (card_size[0] / 2 - 80, card_size[1] / 2 - 80), (112, 112),
                     icon="icon_close", color=CLOSE,
                     on_click=[ui.binding(f"Canvas/{panel}", op)])


def _header(title, subtitle, title_y, subtitle_y, subtitle_h=90):
    return [
        _label("Title", title, 60, ui.INK, (FORM_X, title_y), (FORM_W, 90)),
        _label("Subtitle", subtitle, BODY, ui.SOFT_INK, (FORM_X, subtitle_y),
               (FORM_W, subtitle_h)),
    ]


def _round_corners(o):
    """Every rounded picture of the tree drawn sliced, so wide cards and fields keep round
    corners of the look's radius instead of stretched ones."""
    for c in o.get("components", []):
        fields = c.get("fields", {})
        if c["type"] == "Image" and fields.get("sprite") == ui.ROUNDED:
            fields.update(type=SLICED, cornerSize=RADIUS)
    for child in o.get("children", []):
        _round_corners(child)
    return o


def _panel(name, manager, fields, children, size=CARD_SIZE):
    card = ui.card("Card", size, color=ui.CAREGIVER_BG, children=children)
    panel = _round_corners(ui.overlay(name, card))
    panel["components"].append(comp(manager, animImage=ref(f"Canvas/{name}/Card/AnimImage"),
                                    contentLift=LIFT, **fields))
    return panel


def login_panel():
    p = "LoginPanel"
    at = f"Canvas/{p}/Card/"
    children = [
        *_animal(),
        *_header("Welcome back", "Sign in to keep your child's progress safe.", 345, 270),
        _field(p, "Email", 160, "Email address"),
        _field(p, "Password", 40, "Password", password=True),
        _label("Message", "", BODY, MESSAGE, (FORM_X, -55), (FORM_W, 80), active=False),
        _button(p, "LoginButton", "Sign in", -150, "Login"),
        _loading("Loading", -150, "Signing you in..."),
        _link(p, "ForgotPassword", "Forgot your password?", (FORM_X, -265), "OpenForgotPassword"),
        _link(p, "ToRegister", "New here? Create an account", (FORM_X, -365), "GoToRegister"),
        _close(p, "CloseLogin"),
    ]
    return _panel(p, "LoginManager", dict(
        loginEmail=ref(at + "Email"), loginPassword=ref(at + "Password"),
        loginError=ref(at + "Message"), loginButton=ref(at + "LoginButton"),
        loginLoading=ref(at + "Loading"), loginToRegister=ref(at + "ToRegister")), children)


def register_panel():
    p = "RegisterPanel"
    at = f"Canvas/{p}/Card/"
    # Taller than the other cards: four fields, and room for a two-line message above the
    # button.
    size = (1360, 960)
    children = [
        *_animal(),
        *_header("Create an account", "Save progress and pick up on any device.", 395, 325),
        _field(p, "Name", 225, "Your name"),
        _field(p, "Email", 115, "Email address"),
        _field(p, "ConfirmEmail", 5, "Confirm email address"),
        _field(p, "Password", -105, "Password", password=True),
        _label("Message", "", BODY, MESSAGE, (FORM_X, -205), (FORM_W, 90), active=False),
        _button(p, "RegisterButton", "Create account", -315, "Register"),
        _loading("Loading", -315, "Creating your account..."),
        _link(p, "ToLogin", "Already have an account? Sign in", (FORM_X, -418), "GoToLogin"),
        _close(p, "CloseRegister", size),
    ]
    return _panel(p, "RegisterManager", dict(
        registerName=ref(at + "Name"), registerEmail=ref(at + "Email"),
        registerConfirmEmail=ref(at + "ConfirmEmail"), registerPassword=ref(at + "Password"),
        registerError=ref(at + "Message"), registerButton=ref(at + "RegisterButton"),
        registerLoading=ref(at + "Loading"), registerToLogin=ref(at + "ToLogin")), children,
        size)


def forgot_password_panel():
    p = "ForgotPasswordPanel"
    at = f"Canvas/{p}/Card/"
    size = (1360, 720)
    children = [
        *_animal((-410, 0), 380),
        *_header("Reset your password",
                 "Enter your email address and we will send you a link to choose a new "
                 "password.", 250, 150, 100),
        _field(p, "Email", 15, "Email address"),
        _label("Message", "", BODY, MESSAGE, (FORM_X, -85), (FORM_W, 80), active=False),
        _button(p, "SendEmailButton", "Send email", -190, "ForgotPassword"),
        _loading("Loading", -190, "Sending..."),
        _close(p, "Close", size),
    ]
    return _panel(p, "ForgotPasswordManager", dict(
        forgotPasswordEmail=ref(at + "Email"), forgotError=ref(at + "Message"),
        sendEmailButton=ref(at + "SendEmailButton"), loading=ref(at + "Loading")), children,
        size)


# The panels this module builds, by their name in the main scene.
BUILDERS = {
    "LoginPanel": login_panel,
    "RegisterPanel": register_panel,
    "ForgotPasswordPanel": forgot_password_panel,
}
