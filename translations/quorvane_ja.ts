<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>ルーク</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>ナイト</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>ビショップ</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>ポーン</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>この手で、白のキングはチェックメイトです！</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>この手で、白のキングにチェックがかかります！</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>この手で、黒のキングはチェックメイトです！</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>この手で、黒のキングにチェックがかかります！</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>動かせない手</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>キングは、自分からチェックされるマスへは動けません！</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>特別な手</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>この手で、キャスリングが始まります！</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>この手だと、白のキングがチェックされてしまいます！</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>この手だと、黒のキングがチェックされてしまいます！</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>プロモーション</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>白のポーンが8段目に着くと、プロモーションします！</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>黒のポーンが1段目に着くと、プロモーションします！</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>白はキング側、黒はクイーン側のキャスリングをした形です…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>白はクイーン側、黒はキング側のキャスリングをした形です…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>この手で、キング側のキャスリングが始まります。</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>この手で、クイーン側のキャスリングが始まります。</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>この手で、キング側のキャスリングのできあがりです。</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>この手で、クイーン側のキャスリングのできあがりです。</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>キング側のキャスリングでは、もう一方のルークを動かします。</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>クイーン側のキャスリングでは、もう一方のルークを動かします。</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>キャスリングでは、先にキングを動かします！</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>キャスリング</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>キングはもう動かしました！</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>「Quorvane」かんたんガイド</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>チェスのヘルプ</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>「Quorvane」のヘルプ</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>はじめての人が、さわって学べるチェス入門です。<byte value="xd"/>
チェス盤へのコマのならべ方と、コマの動かし方を学べます。<byte value="xd"/>
<byte value="xd"/>
バージョン 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>「Quorvane」について</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>キングは、前、後ろ、横、ななめのどの方向にも、1マスだけ動けます。</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>キングは、前、後ろ、横、ななめのどの方向にも、1マスだけ動けます。ほかのコマは飛びこえられません。</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>キングは、前、後ろ、横、ななめのどの方向にも、1マスだけ動けます。ほかのコマは飛びこえられません。キングは、自分からチェックされるマスへは動けません。</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>クイーンは、たて・横・ななめに、まっすぐ好きなだけ進めます（ルークとビショップを合わせた動き）。</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>クイーンは、たて・横・ななめに、まっすぐ好きなだけ進めます（ルークとビショップを合わせた動き）。ほかのコマは飛びこえられません。</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>ルークは、たてと横になら、好きなだけ進めます。</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>ルークは、たてと横になら、好きなだけ進めます。ほかのコマは飛びこえられません。</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>ナイトは、まっすぐ2マス進んでから、横に1マス曲がります。「L」の字の形です（ほかのコマを飛びこえてもかまいません）。</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>ビショップは、ななめになら好きなだけ進めます。だから、明るいマスから始めたビショップはずっと明るいマスに、暗いマスから始めたビショップはずっと暗いマスにいます。</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>ビショップは、ななめになら好きなだけ進めます。だから、明るいマスから始めたビショップはずっと明るいマスに、暗いマスから始めたビショップはずっと暗いマスにいます。ほかのコマは飛びこえられません。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>ポーンは、前に1マスずつ進みます。最初の1手だけは2マス進めます。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>ポーンは、前に1マスずつ進みます。最初の1手だけは2マス進めます。ほかのコマは飛びこえられません。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>ポーンは、前に1マスずつ進みます。最初の1手だけは2マス進めます。ほかのコマは飛びこえられません。取れるのは、ななめ前の1マスだけです。</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>2段目と7段目にはポーンを、1段目と8段目にはほかのコマをならべます。ルークは角、そのとなりにナイト、その次にビショップです。キングは「e」の列、クイーンは「d」の列です。クイーンはいつも自分と同じ色のマスに置きます（白のクイーンは白いマス、黒のクイーンは黒いマス）。</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>キャスリングでは、まずキングを横に2マス動かします。次に、そちら側の角のルークを、キングを飛びこえて、反対側のすぐとなりに動かします。くわしくは、「ヘルプ」メニューの「チェスのヘルプ」を読んでください。</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>ルール：自分のコマは取れません。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>ルール：自分のコマは取れません。ナイト以外は、ほかのコマを飛びこえられません。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>ルール：自分のコマは取れません。ナイト以外は、ほかのコマを飛びこえられません。自分のキングがチェックされてしまう手は、だめです。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>ルール：自分のコマは取れません。自分のキングがチェックされてしまう手は、だめです。</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>チェス盤のコマならべ</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>チェス盤に、コマを正しくならべてみましょう。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>コマをクリックして青い枠がついたら、そのコマを置きたい盤のマスをクリックしてください。まちがったマスには、赤い枠がつきます。</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>コマならべのヒント</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>コマの動かし方</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>コマを正しく動かしてみましょう。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>コマをクリックして青い枠がついたら、置きたい盤のマスをクリックします。次に、行き先のマスをクリックします。緑の枠は動かせる手、赤の枠は動かせない手です。盤の上のコマをクリックすると、そのコマを片づけます。</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>コマの動きのヒント</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>「キャスリング」のやり方</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>キング側かクイーン側のキャスリングをしてみましょう。</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>キングをクリックして青い枠がついたら、行き先のマスをクリックします。次に、ルークも同じようにします。正しい手ならコマが本当に動き、まちがった手には赤い枠がつきます。やり直すには「チェス」メニューの「キャスリング」をもう一度選びます。 </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>キャスリングのヒント</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>ゲームの序盤の手</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>ゲームの最初の手をためしましょう。白も黒も20通りだけです！</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>コマをクリックして青い枠がついたら、行き先のマスをクリックします。緑の枠は動かせる手、赤の枠は動かせない手です。選ぶのをやめるには、そのコマをもう一度クリックします。 </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>ゲームの局面での手</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>用意された局面で、手をためしてみましょう。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>コマをクリックして青い枠がついたら、行き先をクリックします。緑の枠は動かせる手、黄色の枠はコマを取る手、赤の枠は動かせない手（自分のキングがチェックされてしまう手も）です。コマをもう一度クリックすると、選ぶのをやめます。</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>白のポーンは、1段目には置けません！</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>黒のポーンは、8段目には置けません！</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>8段目の白のポーンは、プロモーションします！</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>1段目の黒のポーンは、プロモーションします！</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>置けないマス</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1：動かせる手</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1：コマを取る手</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1：動かせない手</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1を選びました</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1を選びました</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1を選ぶのをやめました</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2に%1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%2の%1を片づけました</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>行き先は%nマス：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>カーソル：%1。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>target</source>
        <translation>行き先</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選んだコマ</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>コマを取る手</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>動かせる手</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>行き先、まちがい</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>行き先、コマを取る手</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>選べない</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>コマ置き場：%1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>白のキング</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>黒のキング</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>白のクイーン</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>黒のクイーン</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>白のルーク</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>黒のルーク</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>白のナイト</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>黒のナイト</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>白のビショップ</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>黒のビショップ</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>白のポーン</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>黒のポーン</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>チェス(&amp;C)</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>コマならべ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>コマの動き(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>キャスリング(&amp;C)</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>ゲームの序盤(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>ゲームの局面(&amp;G)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>自分の色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>白(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>黒(&amp;B)</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>お知らせメッセージをオフ(&amp;I)</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>エラーメッセージをオフ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>かんたんガイド(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>チェスのヘルプ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>プログラムのヘルプ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Quorvaneについて(&amp;A)</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>コマ：</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>ポーン</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>コマならべでは、コマはすべて1段目と2段目か、7段目と8段目に置きます！</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>コマならべでは、白のコマはすべて1段目と2段目に置きます！</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>コマならべでは、黒のコマはすべて7段目と8段目に置きます！</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>ならべ終わり</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>やったね！白のコマを全部正しくならべました！</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>やったね！黒のコマを全部正しくならべました！</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>ファイル「%1」を開けません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>ファイル「%1」を開けません：%2。</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>思いがけないエラーで、いまの操作が止まりました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>ヘルプのテキストとしては大きすぎます（%1バイト。最大%2バイト）</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> 序盤 I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> 序盤 II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> 終盤 I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> 終盤 II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> 中盤 I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> 中盤 II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane：ゲームの局面</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>見本の局面を選んでください：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選ぶ</translation>
    </message>
</context>
</TS>
