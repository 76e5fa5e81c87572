<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>王</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>后</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>车</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>马</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>象</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>兵</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>这步棋把白王将死了！</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>这步棋将了白王的军！</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>这步棋把黑王将死了！</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>这步棋将了黑王的军！</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>将军</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>不能这样走</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>王永远不能自己走到被将军的格子上！</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>特殊走法</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>这步棋开始王车易位！</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>这步棋会让白王被将军！</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>这步棋会让黑王被将军！</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>升变</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>白兵走到第 8 横线就会升变！</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>黑兵走到第 1 横线就会升变！</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>这是白方短易位和黑方长易位的样子……</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>这是白方长易位和黑方短易位的样子……</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>这步棋开始短易位</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>这步棋开始长易位</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>这步棋完成了短易位</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>这步棋完成了长易位</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>短易位要走另一个车</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>长易位要走另一个车</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>王车易位要先走王！</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>王车易位</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>王已经走过了！</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>“Quorvane”快速入门。</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>国际象棋帮助。</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>“Quorvane”程序帮助。</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>给零基础初学者的国际象棋互动入门：<byte value="xd"/>
学会怎样摆好棋盘上的棋子，以及每个棋子怎么走。<byte value="xd"/>
<byte value="xd"/>
版本 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>关于“Quorvane”</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>王每次只能走一格，方向随意：向前、向后、向两边或斜着走。</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>王每次只能走一格，方向随意：向前、向后、向两边或斜着走。你不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>王每次只能走一格，方向随意：向前、向后、向两边或斜着走。你不能跳过别的棋子。王永远不能自己走到被将军的格子上。</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>后可以朝一个方向一直走，想走多远就走多远：向前、向后、向两边或斜着走（其实就是车和象的走法合在一起）。</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>后可以朝一个方向一直走，想走多远就走多远：向前、向后、向两边或斜着走（其实就是车和象的走法合在一起）。你不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>车想走多远就走多远，但只能向前、向后和向两边走。</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>车想走多远就走多远，但只能向前、向后和向两边走。你不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>马先朝一个方向走两格，再拐 90 度走一格，就像字母“L”的形状（马可以跳过别的棋子）。</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>象想走多远就走多远，但只能斜着走。所以每个象从一种颜色（浅色或深色）的格子出发，就一直留在这种颜色的格子上。</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>象想走多远就走多远，但只能斜着走。所以每个象从一种颜色（浅色或深色）的格子出发，就一直留在这种颜色的格子上。你不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>兵每次只能向前走一格；每个兵走第一步时，也可以向前走两格。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>兵每次只能向前走一格；每个兵走第一步时，也可以向前走两格。你不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>兵每次只能向前走一格；每个兵走第一步时，也可以向前走两格。你不能跳过别的棋子。兵只能吃斜前方一格的棋子。</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>第 2 横线和第 7 横线摆满兵，别的棋子摆在第 1 横线和第 8 横线。车放在角上，马紧挨着车，再往里是象。王放在“e”直线上，后放在“d”直线上。记住：后总是站在和自己同色的格子上（白后在白格，黑后在黑格）。</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>王车易位就是：王向一边走两格，再把这一边角上的车走到王的另一侧，紧挨着王。更多内容请看“国际象棋帮助”。</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>基本规则：你不能吃自己的棋子。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>基本规则：你不能吃自己的棋子。除了马，棋子都不能跳过别的棋子。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>基本规则：你不能吃自己的棋子。除了马，棋子都不能跳过别的棋子。如果走一步棋会让你的王被将军，就不能这样走。</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>基本规则：你不能吃自己的棋子。如果走一步棋会让你的王被将军，就不能这样走。</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>摆放棋子。</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>试着把棋子摆到棋盘上。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>点击一个棋子，等它出现蓝框，再点击棋盘上你想放它的格子。如果位置不对，这个格子会出现红框。</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>摆放棋子的提示。</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>棋子的走法。</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>试试每个棋子应该怎么走。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>点击一个棋子，等它出现蓝框，再点击棋盘上你想放它的格子。然后点击你想让它走到的格子。能走的格子出现绿框，不能走的出现红框。点击棋盘上的这个棋子，就能把它拿走。</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>棋子走法的提示。</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>“王车易位”的走法。</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>试一试短易位或长易位。</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>点击王，等它出现蓝框，再点击你想让它走到的格子。然后对一个车也这样做。走对了，棋子真的会走过去；走错了，格子出现红框。想重新开始，就在“国际象棋”菜单里再选一次“王车易位”。 </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>王车易位的提示。</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>开局的走法。</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>试一试开局的走法。每一方只有 20 种走法！</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>点击一个棋子，等它出现蓝框，再点击你想让它走到的格子。能走的格子出现绿框，不能走的出现红框。想取消选中这个棋子，就再点它一次。 </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>实战局面的走法。</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>在一个实战局面里试一试走法。</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>点击一个棋子，等它出现蓝框，再点击你想让它走到的格子。能走的格子出现绿框，能吃子的出现黄框，不能走的出现红框（会让自己的王被将军的走法也不能走）。想取消选中这个棋子，就再点它一次。</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>白兵永远不能站在第 1 横线上！</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>黑兵永远不能站在第 8 横线上！</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>白兵到了第 8 横线，就会升变！</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>黑兵到了第 1 横线，就会升变！</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>位置不对</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1：可以走</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1：吃子</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1：不能走</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>选了%1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1，已取消选中</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1在 %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>拿走了 %2 上的%1</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n 个目标格：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>光标在 %1。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>不对</translation>
    </message>
    <message>
        <source>target</source>
        <translation>目标格</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>吃子</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>可以走</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>目标格，不能走</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>目标格，吃子</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>棋子栏：%1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>白王</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>黑王</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>白后</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>黑后</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>白车</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>黑车</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>白马</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>黑马</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>白象</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>黑象</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>白兵</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>黑兵</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>国际象棋(&amp;C)</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>摆放棋子(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>棋子走法(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>王车易位(&amp;C)</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>开局(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>实战局面(&amp;G)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>选择你的颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>白方(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>黑方(&amp;B)</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>关闭通知消息(&amp;I)</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>关闭错误消息(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>快速入门(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>国际象棋帮助(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>程序帮助(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>棋子：</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>摆兵</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>摆放棋子时，所有棋子都要放在第 1、2 横线或第 7、8 横线！</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>摆放棋子时，所有白棋都要放在第 1、2 横线！</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>摆放棋子时，所有黑棋都要放在第 7、8 横线！</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>摆好了</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>真棒！你把白棋全都摆对了！</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>真棒！你把黑棋全都摆对了！</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>无法打开文件“%1”：%2。</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>出现了意外错误，刚才的操作中断了。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>它太大了，不能作为帮助文本（%1 字节；最多 %2 字节）</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> 开局 I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> 开局 II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> 残局 I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> 残局 II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> 中局 I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> 中局 II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane：实战局面</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>选择一个示例局面：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
</TS>
