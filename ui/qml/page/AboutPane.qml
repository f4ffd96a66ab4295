import QtQuick
import QtQuick.Layouts
import "../elements"

// About the app: its version, where to find it, who makes it, and where to learn more.
SplitViewRenderer {
    objectName: "SplitViewAbout"

    GridRenderer {
        objectName: "SplitViewAboutBlur"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 6
            PaneHeader {
                objectName: "AboutAboutThisAppHeaderTextBlock"
            }
            // The version line names the Wi-Fi backend too: it wraps within the pane.
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                StaticText {
                    key: "About.Version"
                    Layout.alignment: Qt.AlignTop
                }
                RunRenderer {
                    objectName: "TextBlockAppVersionInAbout"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "AppWebsiteHyperlinkIcon"
                    iconFont: true
                    textStyle: "body"
                }
                HyperlinkRenderer {
                    objectName: "AppWebsiteHyperlink"
                }
            }
            HyperlinkRenderer {
                objectName: "MailHyperlink"
            }
            ButtonRenderer {
                objectName: "ChangelogButton"
            }

            PaneHeader {
                objectName: "AboutAboutMeHeaderTextBlock"
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "WebsiteHyperlinkIcon"
                    iconFont: true
                    textStyle: "body"
                }
                HyperlinkRenderer {
                    objectName: "WebsiteHyperlink"
                }
            }
            StackPanelRenderer {
                objectName: "WebsiteYoutubeHyperlinkStackPanel"
                Layout.fillWidth: true
                TextBlockRenderer {
                    objectName: "WebsiteYoutubeTextBlock"
                    Layout.fillWidth: true
                    wrap: true
                }
                HyperlinkRenderer {
                    objectName: "WebsiteYoutubeHyperlink"
                }
            }

            StackPanelRenderer {
                objectName: "AboutStackPanelLearn"
                Layout.fillWidth: true
                spacing: 6
                PaneHeader {
                    objectName: "FeedbackTutorialsHeaderTextBlock"
                }
                TextBlockRenderer {
                    objectName: "HelpTutorialsDescriptionTextBlock"
                    Layout.fillWidth: true
                    wrap: true
                }
                ButtonRenderer {
                    objectName: "TutorialsButton"
                }
                PaneHeader {
                    objectName: "FeedbackFaqHeaderTextBlock"
                }
                TextBlockRenderer {
                    objectName: "FeedbackFaqDescriptionTextBlock"
                    Layout.fillWidth: true
                    wrap: true
                }
                ButtonRenderer {
                    objectName: "FaqButton"
                }
            }

            // What the app is built with, and the licences that ask to be named.
            StaticText {
                key: "About.Licences"
                text: strings.get(key).toLocaleUpperCase()
                textStyle: "header"
                font.bold: true
                Layout.fillWidth: true
                Layout.topMargin: 12
            }
            StaticText {
                key: "About.LicenceApp"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            StaticText {
                key: "About.LicenceParts"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            StaticText {
                key: "About.LicenceIconFont"
                textStyle: "caption"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
    }
}
